// Figures of the browser build in Chromium: page load to the title screen in a fresh
// profile, a full-grid paint, the size of the .wasm. Prints them; checks nothing.
//   NEEDLEPAD_WEB_DIR=build-web node tests/web/web_bench.mjs
import fs from 'node:fs';
import path from 'node:path';

import { launch, openPage, serve, settled, webDir } from './support.mjs';

const { server, url } = await serve();
const rounds = 5;
const loads = [], firstPaints = [], paints = [];

// Paints the empty grid from the cursor (the whole grid); the time from the key to the
// program waiting again, the new picture on the canvas.
async function paint(page) {
  for (const key of ['b']) {
    await page.keyboard.press(key);
    await settled(page);
  }
  await page.keyboard.press('y');
  await settled(page);
  const s = await page.evaluate(() => window.needlepad.stats());
  // Clear the grid again for the next paint.
  for (const key of ['!', 'y']) {
    await page.keyboard.press(key);
    await settled(page);
  }
  return s.settledMs - s.lastInputMs;
}

for (let i = 0; i < rounds; i++) {
  // A new browser with a new profile each round: nothing cached.
  const chrome = await launch();
  const { page } = await openPage(chrome.browser, url + '?build=ega');
  await settled(page);
  loads.push(await page.evaluate(() => window.needlepad.stats().firstIdleMs));
  for (const key of ['Space', 'Space']) {
    await page.keyboard.press(key);
    await settled(page);
  }
  firstPaints.push(await paint(page));
  for (let j = 0; j < 5; j++) paints.push(await paint(page));
  await chrome.close();
}
server.close();
const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const wasm = fs.statSync(path.join(webDir, 'needlepad.wasm')).size;
console.log(`page load to the title screen (fresh profile): median ${median(loads).toFixed(0)} ms ` +
            `(${loads.map(v => v.toFixed(0)).join(', ')})`);
console.log(`full-grid paint, key to the program waiting again: first in a page median ` +
            `${median(firstPaints).toFixed(1)} ms (${firstPaints.map(v => v.toFixed(1)).join(', ')}); ` +
            `later ones median ${median(paints).toFixed(1)} ms (max ${Math.max(...paints).toFixed(1)})`);
console.log(`needlepad.wasm: ${(wasm / 1024).toFixed(0)} KiB; needlepad.js: ` +
            `${(fs.statSync(path.join(webDir, 'needlepad.js')).size / 1024).toFixed(0)} KiB`);
