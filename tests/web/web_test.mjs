// The browser build in Chromium: the headless host's scripts give the native shots pixel for
// pixel, and keys, clicks, tones and saved files behave as in the window.
//   NEEDLEPAD_WEB_DIR=build-web NEEDLEPAD_NATIVE_BIN=build-test/bin node --test tests/web/web_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { builds, comparePictures, launch, openPage, runNative, script, serve, settled } from './support.mjs';

let server, url, chrome;

before(async () => {
  ({ server, url } = await serve());
  chrome = await launch();
});

after(async () => {
  if (chrome) await chrome.close();
  if (server) server.close();
});

const ega = builds[0];

function assertSamePicture(native, picture, what) {
  assert.ok(picture, `${what}: the page shows no picture`);
  assert.equal(comparePictures(native, picture.width, picture.height, picture.data), '', what);
}

// Plays the script in the page and natively; every shot, the exit status and the tones agree.
async function compareScript(build, text, files = {}) {
  const native = runNative(build, text, files);
  assert.ok(Object.keys(native.shots).length > 0, 'the script takes shots');
  const { page, context } = await openPage(chrome.browser, url + '?noauto');
  try {
    const seeded = Object.fromEntries(Object.entries(files).map(([n, b]) => [n, [...b]]));
    const result = await page.evaluate(
        (text, build, files) => window.needlepad.runScript(text, { build, files }), text, build.name,
        seeded);
    assert.equal(result.status, native.status, `exit status; page log: ${page.log.join(' | ')}`);
    assert.deepEqual(Object.keys(result.shots).sort(), Object.keys(native.shots).sort());
    for (const [name, shot] of Object.entries(result.shots)) {
      const rgba = Buffer.from(shot.rgba, 'base64');
      assert.equal(comparePictures(native.shots[name], shot.width, shot.height, rgba), '',
                   `${build.name}: shot ${name}`);
    }
    assert.deepEqual(result.tones, native.tones, 'tones');
    return { native, page: result };
  } finally {
    await context.close();
  }
}

describe('scripts in the page give the native headless shots', () => {
  const names = ['design.txt', 'stitch.txt', 'paint.txt', 'copymove.txt', 'save_load.txt',
                 'help.txt', 'mouse.txt'];
  for (const build of builds) {
    for (const name of names) {
      test(`${build.name}: ${name}`, async () => { await compareScript(build, script(name)); });
    }
  }

  test('Print writes the chart as a PDF into the folder, with the native messages', async () => {
    const { native, page } = await compareScript(
        ega, 'key Space\nkey Space\nkey p\ntype dddxx\nkey r\nshot printed.png\n');
    assert.ok(fs.existsSync(path.join(native.folder, 'PATTERN.PDF')), 'the native chart');
    assert.equal(page.files['PATTERN.PDF'], '%PDF-');
  });

  test('a pattern put into the folder loads as natively', async () => {
    const made = runNative(ega, script('save_load.txt'));
    const pattern = fs.readFileSync(path.join(made.folder, 'WEB.PAT'));
    await compareScript(ega, 'key Space\nkey Space\nkey l\nkey Enter\nshot loaded.png\n',
                        { 'WEB.PAT': pattern });
  });
});

// Presses keys in the page one at a time, each taken before the next, as a script does.
async function pressAll(page, keys) {
  for (const key of keys) {
    if (key.startsWith('Control+')) {
      await page.keyboard.down('Control');
      await page.keyboard.press(key.slice(8));
      await page.keyboard.up('Control');
    } else {
      await page.keyboard.press(key);
    }
    await settled(page);
  }
}

// A whole page coordinate that falls on picture pixel `p` (mouse events carry whole numbers).
function inside(start, extent, pixels, p) {
  const scale = extent / pixels;
  for (const c of [Math.round(start + (p + 0.5) * scale), Math.ceil(start + p * scale)]) {
    if (Math.floor((c - start) / scale) === p) return c;
  }
  throw new Error(`no whole coordinate falls on pixel ${p}`);
}

describe('the page as a person uses it', () => {
  test('the canvas has the keyboard from the start; keys, the keypad and Ctrl keys map as in the window', async () => {
    // Page keys and the script lines they stand for.
    const keys = [
      ['Space', 'key Space'], ['Space', 'key Space'], ['ArrowLeft', 'key Left'],
      ['ArrowRight', 'key Right'], ['Numpad6', 'key Right'], ['Numpad2', 'key Down'],
      ['Numpad3', 'key PgDn'], ['Control+z', 'key Ctrl+Z'], ['Control+y', 'key Ctrl+Y'],
      ['KeyC', 'key c'], ['Enter', 'key Enter'], ['Escape', 'key Esc'], ['n', 'key n'],
      ['PageDown', 'key PgDn'], ['Home', 'key Home'], ['F1', 'key F1'], ['Backspace', 'key Backspace'],
    ];
    const native = runNative(ega, keys.map(k => k[1]).join('\n') + '\nshot keys.png\n');
    const { page, context } = await openPage(chrome.browser, url + '?build=ega');
    try {
      await settled(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
      await pressAll(page, keys.map(k => k[0]));
      assertSamePicture(native.shots['keys.png'], await page.evaluate(() => window.needlepad.picture()),
                        'after the keys');
      assert.ok(native.tones.length > 0, 'the script beeps at the grid edge');
      assert.deepEqual(await page.evaluate(() => window.needlepad.tones()), native.tones, 'tones');
    } finally {
      await context.close();
    }
  });

  test('clicks on the canvas reach the program at the pixel under the pointer', async () => {
    for (const build of builds) {
      const native = runNative(build, script('mouse.txt'));
      const { page, context } = await openPage(chrome.browser, url + '?build=' + build.name);
      try {
        await settled(page);
        await pressAll(page, ['Space', 'Space']);
        for (const [x, y, shot] of [[120, 100, 'clicked.png'], [200, 150, 'clicked-again.png']]) {
          const box = await page.evaluate(() => {
            const r = document.getElementById('screen').getBoundingClientRect();
            return { left: r.left, top: r.top, width: r.width, height: r.height };
          });
          const size = native.shots[shot];
          await page.mouse.click(inside(box.left, box.width, size.width, x),
                                 inside(box.top, box.height, size.height, y), { delay: 60 });
          await settled(page);
          assert.deepEqual((await page.evaluate(() => window.needlepad.stats())).pointer, [x, y]);
          assertSamePicture(size, await page.evaluate(() => window.needlepad.picture()),
                            `${build.name}: ${shot}`);
        }
      } finally {
        await context.close();
      }
    }
  });

  test('the folder starts with LOGO.HQW alone; a save is stored when its message shows', async () => {
    const keys = ['Space', 'Space', 'd', 'd', 'd', 'x', 'x', 's', 'w', 'e', 'b', 'Enter'];
    const native = runNative(ega, 'key Space\nkey Space\ntype dddxx\nkey s\ntype web\nkey Enter\nshot saved.png\n');
    const saved = fs.readFileSync(path.join(native.folder, 'WEB.PAT'));
    const { page, context } = await openPage(chrome.browser, url + '?build=ega');
    try {
      await settled(page);
      assert.deepEqual(await page.evaluate(() => window.needlepad.files()), ['LOGO.HQW']);
      await pressAll(page, keys);
      assertSamePicture(native.shots['saved.png'], await page.evaluate(() => window.needlepad.picture()),
                        'the save message');
      // At once, with no wait for the page to close.
      await page.reload();
      await settled(page);
      const files = await page.evaluate(() => window.needlepad.files());
      assert.deepEqual(files, ['LOGO.HQW', 'WEB.PAT']);
      const stored = await page.evaluate(() => Array.from(window.needlepad.current().FS.readFile('/pad/WEB.PAT')));
      assert.deepEqual(Buffer.from(stored), saved, 'the stored pattern is the one saved natively');

      // Loaded back after the reload, it shows as natively.
      const load = runNative(ega, 'key Space\nkey Space\nkey l\nkey Enter\nshot loaded.png\n',
                             { 'WEB.PAT': saved });
      await pressAll(page, ['Space', 'Space', 'l', 'Enter']);
      assertSamePicture(load.shots['loaded.png'], await page.evaluate(() => window.needlepad.picture()),
                        'the pattern loaded after the reload');
    } finally {
      await context.close();
    }
  });

  test('the build chooser starts the chosen build', async () => {
    const native = runNative(builds[2], 'key Space\nkey Space\nshot design.png\n');
    const { page, context } = await openPage(chrome.browser, url + '?build=ega');
    try {
      await settled(page);
      await page.select('#build', 'hercules');
      await page.waitForFunction(() => window.needlepad.stats() && window.needlepad.stats().frames > 0);
      await settled(page);
      await pressAll(page, ['Space', 'Space']);
      assertSamePicture(native.shots['design.png'], await page.evaluate(() => window.needlepad.picture()),
                        'the Hercules design screen');
    } finally {
      await context.close();
    }
  });
});
