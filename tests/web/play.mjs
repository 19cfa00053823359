// Plays the web game in headless Chromium as a player would: accepts the privacy panel with a
// click, starts the level, drags a shot, and checks from the page's status that the volley
// flew (the turn passed or the level moved on). Usage: node play.mjs URL SHOTS_FOLDER
import puppeteer from 'puppeteer-core';
import { writeFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

const [url, shots] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // SwiftShader's WebGL 2 through ANGLE, named so a change of Chromium's fallback cannot break it.
  args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});

function fail(message) {
  console.error(`web test: ${message}`);
  process.exitCode = 1;
}

// The share of pixels that differ from the first one: a blank canvas has none.
function variedShare(png) {
  let offset = 8, width = 0, height = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') { width = body.readUInt32BE(0); height = body.readUInt32BE(4); }
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 4;  // puppeteer writes 8-bit RGBA
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const left = x >= 4 ? row[x - 4] : 0, up = previous[x], corner = x >= 4 ? previous[x - 4] : 0;
      const p = left + up - corner;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - corner)
        ? left : (Math.abs(p - up) <= Math.abs(p - corner) ? up : corner);
      row[x] = (row[x] + [0, left, up, (left + up) >> 1, paeth][filter]) & 255;
    }
    rows.push(row);
    previous = row;
  }
  let varied = 0;
  for (const row of rows)
    for (let x = 0; x < stride; x += 4)
      if (Math.abs(row[x] - rows[0][0]) + Math.abs(row[x + 1] - rows[0][1]) + Math.abs(row[x + 2] - rows[0][2]) > 30)
        varied++;
  return varied / (width * height);
}

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') console.log(`page: ${message.text()}`); });
  const started = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded' });

  const status = async () => JSON.parse((await page.evaluate(() => window.tolvenarStatus || '{}')));
  const until = async (what, test, seconds = 60) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const now = await status();
      if (test(now)) return now;
      if (errors.length) throw new Error(`the page failed: ${errors.join('; ')}`);
      if (Date.now() > end) throw new Error(`no ${what} within ${seconds} s; status ${JSON.stringify(now).slice(0, 400)}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  };
  const centre = (box) => [box[0] + box[2] / 2, box[1] + box[3] / 2];
  const settle = async (frames) => {
    const at = (await status()).frame || 0;
    await until(`${frames} frames`, (now) => now.frame >= at + frames);
  };

  await until('first frame', (now) => now.frame > 0);
  console.log(`web test: first frame after ${Date.now() - started} ms`);
  const privacy = await until('privacy panel', (now) => now.buttons && now.buttons.Accept);
  await settle(60);  // the panel grows into place
  await page.screenshot({ path: `${shots}/web-privacy.png` });
  const accept = (await status()).buttons.Accept;
  await page.mouse.click(...centre(accept));
  // The first level starts its battle by itself once the panel is gone; a later one waits for Start.
  const merge = await until('start button or battle', (now) => !now.buttons.Accept &&
                            (now.buttons['Start Button'] || now.turn === 'player'));
  await page.screenshot({ path: `${shots}/web-merge.png` });
  if (merge.buttons['Start Button']) await page.mouse.click(...centre(merge.buttons['Start Button']));
  await until('aiming turn', (now) => now.turn === 'player' && !now.buttons['Start Button']);
  await settle(60);  // the camera swings to the aiming view
  // The page steps on timers at up to 60 a second; fewer show what a battle frame costs here.
  const before = await status();
  const startedAt = Date.now();
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const rate = ((await status()).frame - before.frame) / ((Date.now() - startedAt) / 1000);
  console.log(`web test: the aiming battle ran ${rate.toFixed(1)} frames a second ` +
              `(${(1000 / rate).toFixed(1)} ms a frame)`);

  // Drag back like a sling: down and to the left of where the finger lands.
  await page.mouse.move(300, 520);
  await page.mouse.down();
  await page.mouse.move(230, 640, { steps: 4 });
  await settle(10);
  await page.mouse.up();
  await settle(25);  // the arrows are in the air
  await page.screenshot({ path: `${shots}/web-flight.png` });
  const level = privacy.level;
  await until('volley', (now) => now.turn === 'enemy' || now.level !== level || now.scene !== privacy.scene, 60);
  await settle(20);
  const png = await page.screenshot({ path: `${shots}/web-volley.png` });
  const share = variedShare(Buffer.from(png));
  if (share < 0.2) fail(`the volley screenshot is nearly blank (${(share * 100).toFixed(1)}% varied)`);

  // The page keeps the save across a reload: the accepted panel stays accepted.
  await new Promise((resolve) => setTimeout(resolve, 6000));  // past the page's autosave
  await page.reload({ waitUntil: 'domcontentloaded' });
  await until('level after a reload', (now) => now.frame > 30 && now.buttons &&
              (now.buttons['Start Button'] || now.turn === 'player'));
  if ((await status()).buttons.Accept) fail('a reload lost the accepted privacy panel');

  // A phone-sized touch screen in Russian plays the same page from a fresh storage.
  const fresh = await browser.createBrowserContext();
  const phone = await fresh.newPage();
  await phone.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
                        userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  // A phone's slower link shows the loading bar on its way.
  const link = await phone.createCDPSession();
  // The browser's language, as a Russian phone reports it to the page.
  await phone.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'ru-RU' });
    Object.defineProperty(navigator, 'languages', { get: () => ['ru-RU', 'ru'] });
  });
  await link.send('Network.enable');
  await link.send('Network.emulateNetworkConditions',
                  { offline: false, latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 1e6 });
  await phone.goto(url, { waitUntil: 'domcontentloaded' });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await phone.screenshot({ path: `${shots}/web-loading.png` });
  const phoneStatus = async () => JSON.parse((await phone.evaluate(() => window.tolvenarStatus || '{}')));
  for (let i = 0; i < 600 && !((await phoneStatus()).buttons || {}).Accept; i++)
    await new Promise((resolve) => setTimeout(resolve, 100));
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const box = (await phoneStatus()).buttons.Accept;
  if (!box) fail('the phone page never showed the privacy panel');
  else {
    // Status boxes count drawable pixels; a touch counts CSS pixels.
    await phone.touchscreen.tap(...centre(box).map((v) => v / 2));
    let accepted = false;
    for (let i = 0; i < 100 && !accepted; i++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      accepted = !(await phoneStatus()).buttons.Accept;
    }
    if (!accepted) fail('a tap on the phone page did not accept the panel');
  }
  const language = (await phoneStatus()).language;
  if (language !== 'Русский') fail(`a Russian browser plays in ${language}`);
  await phone.screenshot({ path: `${shots}/web-phone.png` });
  writeFileSync(`${shots}/web-status.json`, JSON.stringify(await status(), null, 1));
  if (!process.exitCode) console.log('web test: the volley flew, a reload kept the save, a Russian phone took a tap');
} catch (error) {
  fail(error.message);
} finally {
  await browser.close();
}
