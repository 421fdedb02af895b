// The page's icons, drawn here: a die showing five on the boot screen's dark blue, its middle pip in
// the game's yellow. Sizes are those browsers and home screens ask for.
import { encodePng } from './png.mjs';

const BACKGROUND = [24, 27, 36];
const FACE = [247, 245, 235];
const PIP = [36, 38, 48];
const GOLD = [255, 204, 51];

// Coverage 0..1 of a rounded square of half-side `half` and corner radius `r` at (x, y), centred.
function roundedSquare(x, y, half, r) {
  const dx = Math.max(Math.abs(x) - (half - r), 0), dy = Math.max(Math.abs(y) - (half - r), 0);
  return Math.hypot(dx, dy) <= r;
}

// `maskable` keeps the die inside the middle 80 % that every mask shape leaves visible.
export function drawIcon(size, maskable) {
  const half = maskable ? 0.3 : 0.4;  // of the icon's side
  const pips = [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]];
  const colourAt = (u, v) => {  // u, v in -0.5..0.5
    if (!roundedSquare(u, v, half, half * 0.22)) return BACKGROUND;
    for (const [i, j] of pips)
      if (Math.hypot(u - i * half * 0.5, v - j * half * 0.5) <= half * 0.16) return i === 0 && j === 0 ? GOLD : PIP;
    return FACE;
  };
  const SAMPLES = 4;  // per pixel and axis, for smooth edges
  return encodePng(size, size, (x, y) => {
    const sum = [0, 0, 0];
    for (let sy = 0; sy < SAMPLES; ++sy)
      for (let sx = 0; sx < SAMPLES; ++sx) {
        const c = colourAt((x + (sx + 0.5) / SAMPLES) / size - 0.5, (y + (sy + 0.5) / SAMPLES) / size - 0.5);
        for (let k = 0; k < 3; ++k) sum[k] += c[k];
      }
    return sum.map((s) => Math.round(s / (SAMPLES * SAMPLES)));
  });
}

// A .ico holding the given PNGs (each square, at most 256 pixels).
export function icoOf(pngs) {
  const header = Buffer.alloc(6 + 16 * pngs.length);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(pngs.length, 4);
  let offset = header.length;
  pngs.forEach((png, i) => {
    const side = png.readUInt32BE(16);
    const entry = 6 + 16 * i;
    header[entry] = side % 256;
    header[entry + 1] = side % 256;
    header.writeUInt16LE(1, entry + 4);
    header.writeUInt16LE(32, entry + 6);
    header.writeUInt32LE(png.length, entry + 8);
    header.writeUInt32LE(offset, entry + 12);
    offset += png.length;
  });
  return Buffer.concat([header, ...pngs]);
}
