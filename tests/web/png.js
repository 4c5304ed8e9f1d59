// SPDX-License-Identifier: GPL-3.0-or-later
// Just enough PNG for the web check: 8-bit grey, RGB and RGBA images without interlacing, as
// Chromium's screenshots and the program's pictures are, decoded to RGBA; and the text chunks.
"use strict";
const zlib = require("zlib");

function chunks(buffer) {
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  if (!buffer.subarray(0, 8).equals(signature)) throw new Error("not a PNG file");
  const found = [];
  for (let at = 8; at + 8 <= buffer.length;) {
    const length = buffer.readUInt32BE(at);
    found.push({ type: buffer.toString("latin1", at + 4, at + 8),
                 data: buffer.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

// The tEXt chunks as an object, keyword to text.
function texts(buffer) {
  const result = {};
  for (const chunk of chunks(buffer).filter(c => c.type === "tEXt")) {
    const zero = chunk.data.indexOf(0);
    result[chunk.data.toString("latin1", 0, zero)] = chunk.data.toString("latin1", zero + 1);
  }
  return result;
}

function decode(buffer) {
  const all = chunks(buffer);
  const header = all.find(c => c.type === "IHDR").data;
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const depth = header[8], colour = header[9], interlace = header[12];
  const channels = { 0: 1, 2: 3, 6: 4 }[colour];
  if (depth !== 8 || !channels || interlace !== 0)
    throw new Error(`PNG kind not handled: depth ${depth}, colour ${colour}, interlace ${interlace}`);
  const raw = zlib.inflateSync(Buffer.concat(all.filter(c => c.type === "IDAT").map(c => c.data)));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[x] = (line[x] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const from = i * channels;
    rgba[i * 4] = rows[from];
    rgba[i * 4 + 1] = rows[from + (channels >= 3 ? 1 : 0)];
    rgba[i * 4 + 2] = rows[from + (channels >= 3 ? 2 : 0)];
    rgba[i * 4 + 3] = channels === 4 ? rows[from + 3] : 255;
  }
  return { width, height, rgba };
}

module.exports = { decode, texts };
