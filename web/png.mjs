// PNG reading and writing for the browser check and the page's icons (8-bit RGB and RGBA, no
// interlacing: what Chromium and the game write), and the comparison of two pictures.
import { deflateSync, inflateSync } from 'node:zlib';

// { width, height, channels, rows: [Buffer per row] }
export function decodePng(png) {
  let pos = 8, width = 0, height = 0, colourType = 0, depth = 0, interlace = 0;
  const idat = [];
  while (pos < png.length) {
    const length = png.readUInt32BE(pos);
    const type = png.toString('ascii', pos + 4, pos + 8);
    const data = png.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      depth = data[8];
      colourType = data[9];
      interlace = data[12];
    }
    if (type === 'IDAT') idat.push(data);
    pos += 12 + length;
  }
  if (depth !== 8 || (colourType !== 2 && colourType !== 6) || interlace)
    throw new Error(`unsupported PNG (depth ${depth}, colour type ${colourType}, interlace ${interlace})`);
  const channels = colourType === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, pa = Math.abs(e - a), pb = Math.abs(e - b), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + p) & 255;
    }
    rows.push(line);
    previous = line;
  }
  return { width, height, channels, rows };
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// An RGB PNG of `width` x `height` from `pixel(x, y)` -> [r, g, b].
export function encodePng(width, height, pixel) {
  const raw = Buffer.alloc(height * (width * 3 + 1));
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) raw.set(pixel(x, y), y * (width * 3 + 1) + 1 + x * 3);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// Distinct colours in a sample of the picture: a blank frame has one or two.
export function distinctColours(picture) {
  const { width, height, channels, rows } = picture;
  const colours = new Set();
  for (let y = 0; y < height; y += 4)
    for (let x = 0; x < width; x += 4) {
      const i = x * channels;
      colours.add((rows[y][i] << 16) | (rows[y][i + 1] << 8) | rows[y][i + 2]);
    }
  return colours.size;
}

// The share of pixels (0..1) whose red, green and blue each differ by at most `tolerance` (0..255),
// and a picture of the two with the pixels beyond it in magenta. Alpha is not compared.
export function comparePictures(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height)
    return { share: 0, reason: `sizes differ: ${a.width} x ${a.height} and ${b.width} x ${b.height}` };
  let within = 0;
  const off = new Uint8Array(a.width * a.height);
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      const i = x * a.channels, j = x * b.channels;
      const ra = a.rows[y], rb = b.rows[y];
      const close = Math.abs(ra[i] - rb[j]) <= tolerance && Math.abs(ra[i + 1] - rb[j + 1]) <= tolerance &&
                    Math.abs(ra[i + 2] - rb[j + 2]) <= tolerance;
      if (close) ++within;
      else off[y * a.width + x] = 1;
    }
  const diff = encodePng(a.width, a.height, (x, y) => {
    if (off[y * a.width + x]) return [255, 0, 255];
    const i = x * a.channels, grey = (a.rows[y][i] + a.rows[y][i + 1] + a.rows[y][i + 2]) / 3;
    return [grey / 2, grey / 2, grey / 2];
  });
  return { share: within / (a.width * a.height), diff };
}
