// What the browser tests share: a static server for the built page, the system Chromium
// with a fresh profile, the native headless host as the reference, and a PNG reader.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const webDir = process.env.NEEDLEPAD_WEB_DIR || path.join(repo, 'build-web');
export const nativeBin = process.env.NEEDLEPAD_NATIVE_BIN || path.join(repo, 'build-test/bin');
export const chromiumPath = process.env.NEEDLEPAD_CHROMIUM || '/usr/bin/chromium';

// The three builds: the page's choice, the native program and the adapter it runs on.
export const builds = [
  { name: 'ega', program: 'NPCOLOR', adapter: 'ega' },
  { name: 'cga', program: 'NPLORES', adapter: 'cga' },
  { name: 'hercules', program: 'NPHIRES', adapter: 'hercules' },
];

export function script(name) {
  return fs.readFileSync(path.join(here, 'scripts', name), 'utf8');
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves the built page on a free port of the loopback address.
export async function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(webDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(webDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  await new Promise(done => server.listen(0, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium as installed by the system, headless, with a profile of its own.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'needlepad-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           `--user-data-dir=${profile}`],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of its own (its own storage), with the program's messages kept.
export async function openPage(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1200, height: 800 });
  page.log = [];
  page.on('console', m => page.log.push(m.text()));
  page.on('pageerror', e => page.log.push('page error: ' + e.message));
  await page.goto(url);
  return { page, context };
}

// Waits until the program waits for input with nothing left in its queue.
export async function settled(page) {
  await page.waitForFunction(() => {
    const s = window.needlepad && window.needlepad.stats();
    return s && s.waiting;
  }, { timeout: 20000, polling: 20 });
}

// Runs the native program on the headless host in a new folder holding LOGO.HQW and
// `files`; returns the exit status, the shots, the tones and the folder.
export function runNative(build, text, files = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'needlepad-native-'));
  fs.copyFileSync(path.join(repo, 'data/LOGO.HQW'), path.join(folder, 'LOGO.HQW'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  fs.writeFileSync(path.join(folder, 'script.txt'), text);
  const result = spawnSync(path.join(nativeBin, build.program), [], {
    cwd: folder,
    env: Object.assign({}, process.env, {
      NEEDLEPAD_HOST: 'headless', NEEDLEPAD_SCRIPT: 'script.txt',
      NEEDLEPAD_ADAPTER: build.adapter, NEEDLEPAD_TONES: 'tones.txt',
    }),
    encoding: 'utf8',
  });
  const shots = {};
  for (const line of text.split('\n')) {
    const m = /^shot\s+(\S+)/.exec(line.trim());
    if (m) shots[m[1]] = readPng(path.join(folder, m[1]));
  }
  const toneFile = path.join(folder, 'tones.txt');
  const tones = fs.existsSync(toneFile)
    ? fs.readFileSync(toneFile, 'utf8').trim().split('\n').filter(Boolean).map(l => l.split(' ').map(Number))
    : [];
  return { status: result.status, stderr: result.stderr, shots, tones, folder };
}

// An 8-bit RGB or RGBA, non-interlaced PNG as { width, height, rgb }.
export function readPng(file) {
  const data = fs.readFileSync(file);
  let at = 8, width = 0, height = 0, channels = 3;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || ![2, 6].includes(body[9]) || body[12] !== 0)
        throw new Error(`${file}: only 8-bit RGB(A) pictures are read here`);
      channels = body[9] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = v & 255;
    }
    for (let x = 0; x < width; x++)
      row.copy(out, (y * width + x) * 3, x * channels, x * channels + 3);
    [prev, row] = [row, prev];
  }
  return { width, height, rgb: out };
}

// A page picture (RGBA, from the page) against a native one: "" when equal, else what differs.
export function comparePictures(native, width, height, rgba) {
  if (native.width !== width || native.height !== height)
    return `size ${width}x${height}, native ${native.width}x${native.height}`;
  let differing = 0, first = '';
  for (let i = 0, n = width * height; i < n; i++) {
    const same = rgba[i * 4] === native.rgb[i * 3] && rgba[i * 4 + 1] === native.rgb[i * 3 + 1] &&
                 rgba[i * 4 + 2] === native.rgb[i * 3 + 2];
    if (!same && differing++ === 0) {
      first = `first at (${i % width}, ${Math.floor(i / width)}): page ` +
              `${rgba.slice(i * 4, i * 4 + 3)}, native ${[...native.rgb.subarray(i * 3, i * 3 + 3)]}`;
    }
  }
  return differing === 0 ? '' : `${differing} pixels differ, ${first}`;
}
