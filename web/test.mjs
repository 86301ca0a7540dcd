// The browser build's test: Debian's Chromium, headless, driven by puppeteer-core against the served
// build (build/web) on a phone-sized, touch-screen page.
//   node web/test.mjs            (make web-test builds first)
// Environment: CHROMIUM (the browser; else chromium on PATH), PELORIN_WEB_ROOT (else build/web).
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const root = process.env.PELORIN_WEB_ROOT || join(here, "..", "build", "web");
const figures = {};

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("No Chromium found: install Debian's chromium or set CHROMIUM");
}

let server, address, browser, profile;

before(async () => {
  ({ server, url: address } = await serve({ root }));
  profile = mkdtempSync(join(tmpdir(), "pelorin-chromium-"));
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--no-first-run", "--autoplay-policy=no-user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox; a user's run keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  console.log("figures " + JSON.stringify(figures));
});

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** A phone-sized page with what it says and asks for recorded: console errors, page errors, requests. */
async function openPage({ beforeLoad } = {}) {
  const page = await browser.newPage();
  // A 9:16 phone, the shape the levels are laid out for (on a taller 19.5:9 screen the camera shows
  // less of the level's width at a time).
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const seen = { errors: [], outside: [] };
  page.on("console", (message) => {
    if (message.type() === "error") seen.errors.push(message.text());
  });
  page.on("pageerror", (error) => seen.errors.push(String(error)));
  page.on("requestfailed", (request) => seen.errors.push("request failed: " + request.url()));
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    // Nothing leaves localhost: anything else is refused and noted.
    if (!request.url().startsWith(address) && !request.url().startsWith("data:")) {
      seen.outside.push(request.url());
      request.abort();
    } else {
      request.continue();
    }
  });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  return { page, seen };
}

const state = (page) => page.evaluate(() => window.pelorinTest.state());

async function waitForFrames(page, frames, timeout = 30000) {
  const start = (await state(page)).frame;
  await page.waitForFunction((until) => window.pelorinTest.state().frame >= until, { timeout, polling: 50 }, start + frames);
}

async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((scene) => window.pelorinTest.state()?.scene === scene, { timeout, polling: 50 }, name);
}

async function loadGame(options) {
  const opened = await openPage(options);
  await opened.page.goto(address, { waitUntil: "load" });
  await opened.page.waitForFunction(() => window.pelorinTest.firstFrameMs() !== null, { timeout: 30000, polling: 20 });
  return opened;
}

/** From the start screen into the level the progress has reached, with a touch on Play. */
async function play(page) {
  await waitForScene(page, "Start");
  await waitForFrames(page, 10);
  const at = await page.evaluate(() => window.pelorinTest.screenPoint("Play"));
  assert.ok(at, "the start screen shows its Play button");
  await touch(page, at);
  await page.waitForFunction(() => window.pelorinTest.state()?.scene?.startsWith("Level_"), { timeout: 30000, polling: 50 });
}

/** A finger held on a page point as a player's quick tap: 70 ms, and two frames at least, however slow. */
async function touch(page, [x, y]) {
  await page.touchscreen.touchStart(x, y);
  await Promise.all([sleep(70), waitForFrames(page, 2)]);
  await page.touchscreen.touchEnd();
}

/** Mean colour and spread of a page rectangle of a PNG screenshot, decoded by the browser itself. */
async function regionColours(page, png, rects) {
  return page.evaluate(
    async (data, rects) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const scale = image.width / window.innerWidth;
      return rects.map(([x, y, w, h]) => {
        const pixels = context.getImageData(Math.round(x * scale), Math.round(y * scale), Math.max(1, Math.round(w * scale)), Math.max(1, Math.round(h * scale))).data;
        const n = pixels.length / 4;
        const mean = [0, 0, 0];
        for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; ++c) mean[c] += pixels[i + c] / n;
        let farthest = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          const d = Math.hypot(pixels[i] - mean[0], pixels[i + 1] - mean[1], pixels[i + 2] - mean[2]);
          farthest = Math.max(farthest, d);
        }
        return { mean, farthest, pixels: Array.from(pixels) };
      });
    },
    png.toString("base64"),
    rects,
  );
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

describe("the browser build", () => {
  test("loads without errors and draws its first frame: sky above, floor below, the agent on it", async () => {
    const { page, seen } = await loadGame();
    figures.firstFrameMs = Math.round(await page.evaluate(() => window.pelorinTest.firstFrameMs()));
    await play(page);
    await waitForScene(page, "Level_1");
    await waitForFrames(page, 30);
    const s = await state(page);
    assert.equal(s.storage, "browser");
    assert.ok(s.agent && s.agentOnPage, "the level has an agent on the screen");
    const png = await page.screenshot({ type: "png" });
    writeFileSync(join(tmpdir(), "pelorin-web-first-frame.png"), png);

    const [ax, ay] = s.agentOnPage;
    const { width, height } = page.viewport();
    const [sky, floor, agent] = await regionColours(page, png, [
      [width * 0.1, height * 0.3, width * 0.8, height * 0.1],
      [width * 0.05, height * 0.66, width * 0.2, height * 0.05],
      [ax - 15, ay - 40, 30, 40],
    ]);
    // Sky: a bright, blue-leaning gradient. Floor: a colour of its own, well apart from the sky's.
    assert.ok(sky.mean[2] > 150 && sky.mean[2] > sky.mean[0] + 20, `sky colour ${sky.mean.map(Math.round)}`);
    assert.ok(distance(sky.mean, floor.mean) > 40, `floor ${floor.mean.map(Math.round)} against sky ${sky.mean.map(Math.round)}`);
    // The agent: pixels around its feet that are neither sky nor floor.
    let figure = 0;
    for (let i = 0; i < agent.pixels.length; i += 4) {
      const c = [agent.pixels[i], agent.pixels[i + 1], agent.pixels[i + 2]];
      if (distance(c, sky.mean) > 60 && distance(c, floor.mean) > 60) ++figure;
    }
    assert.ok(figure > 20, `only ${figure} pixels of the agent where it stands`);
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.outside, []);

    // Frames a second in headless Chromium's software WebGL, over three seconds of Level_1.
    const [f0, t0] = [(await state(page)).frame, Date.now()];
    await sleep(3000);
    figures.fps = Math.round((((await state(page)).frame - f0) * 1000) / (Date.now() - t0));
    await page.close();
  });

  test("touches on the first anchors swing the agent forward along +z, a cable shot buzzes the phone", async () => {
    const { page, seen } = await loadGame({
      beforeLoad: () => {
        window.pelorinVibrations = [];
        navigator.vibrate = (pattern) => window.pelorinVibrations.push(pattern) > 0;
      },
    });
    await play(page);
    await waitForScene(page, "Level_1");
    await waitForFrames(page, 10);
    const { width, height } = page.viewport();
    // The tutorial's first touch starts play.
    await touch(page, [width / 2, height * (1 - 160 / 960)]);
    await waitForFrames(page, 20);
    const start = (await state(page)).agent;
    for (const anchor of ["Anchors/Anchor_1", "Anchors/Anchor_2"]) {
      // As a player does: aim once the camera shows the anchor.
      const seenAt = await page
        .waitForFunction(
          (path, w, h) => {
            const p = window.pelorinTest.screenPoint(path);
            return p && p[0] > 0 && p[0] < w && p[1] > 0 && p[1] < h ? p : null;
          },
          { timeout: 10000, polling: 50 },
          anchor, width, height,
        )
        .catch(() => null);
      assert.ok(seenAt, `${anchor} comes on the screen`);
      const at = await seenAt.jsonValue();
      await touch(page, at);
      // The level's own script shoots every 40 frames, 2/3 s at 60 frames a second: the game runs in
      // real time, so the test keeps the same rhythm in seconds, whatever the page's frame rate.
      await sleep(600);
    }
    const end = (await state(page)).agent;
    assert.ok(end.every(Number.isFinite), `agent at ${end}`);
    // Anchor_1 hangs about 5 m ahead of the start: the second swing carries the agent past it.
    assert.ok(end[2] - start[2] > 5, `the agent went from z ${start[2]} to ${end[2]}`);
    // A cable shot is a light impact: the phone buzzes briefly (15 ms) through navigator.vibrate.
    const vibrations = await page.evaluate(() => window.pelorinVibrations);
    assert.ok(vibrations.includes(15), `vibrations ${JSON.stringify(vibrations)}`);
    assert.deepEqual(seen.errors, []);
    await page.close();
  });

  test("a reload keeps what was saved in the browser: a setting changed on the start screen", async () => {
    const { page, seen } = await loadGame();
    await waitForScene(page, "Start");
    await waitForFrames(page, 10);
    const before = await state(page);
    assert.equal(before.storage, "browser");
    assert.equal(before.sound, true);
    const at = await page.evaluate(() => window.pelorinTest.screenPoint("Sound"));
    assert.ok(at, "the start screen shows its sound switch");
    await touch(page, at);
    await page.waitForFunction(() => window.pelorinTest.state().sound === false, { timeout: 10000, polling: 50 });
    // The copy to IndexedDB follows the frame that wrote; a reload right after it must still find it.
    await waitForFrames(page, 2);
    await page.waitForFunction(() => !Module.pelorinStorage.running, { timeout: 10000, polling: 20 });
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.pelorinTest.firstFrameMs() !== null, { timeout: 30000, polling: 20 });
    await waitForScene(page, "Start");
    const reloaded = await state(page);
    assert.equal(reloaded.storage, "browser");
    assert.equal(reloaded.sound, false);
    assert.equal(reloaded.lastScene, before.lastScene);
    assert.equal(reloaded.passedLevels, before.passedLevels);
    assert.deepEqual(seen.errors, []);
    await page.close();
  });

  test("without the browser's storage, play goes on in memory and the page says so", async () => {
    const { page, seen } = await loadGame({
      beforeLoad: () => Object.defineProperty(window, "indexedDB", { get: () => undefined }),
    });
    await play(page);
    await waitForFrames(page, 20);
    const s = await state(page);
    assert.equal(s.storage, "memory");
    const note = await page.$eval("#note", (n) => ({ hidden: n.hidden, text: n.textContent }));
    assert.equal(note.hidden, false);
    assert.match(note.text, /progress/);
    assert.deepEqual(seen.errors, []);
    await page.close();
  });
});
