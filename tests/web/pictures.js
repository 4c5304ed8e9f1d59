// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures compared as a person would see them: a region of the page against the program's own
// picture of a window (Module.velmoraWindowPicture) or against the same region of another page.
// A picture is a decoded image placed on the page: { image, x, y }, in CSS pixels at device
// pixel ratio 1, origin at the page's top left, y down.
"use strict";

// The browser's compositing may round a channel by a step or two.
const kChannelTolerance = 2;

const contains = (r, x, y) => x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;

function within(picture, rect) {
  const x = Math.max(rect.x, picture.x), y = Math.max(rect.y, picture.y);
  const right = Math.min(rect.x + rect.width, picture.x + picture.image.width);
  const bottom = Math.min(rect.y + rect.height, picture.y + picture.image.height);
  return { x, y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) };
}

// The pixels of Rect, less those in any rectangle of Skip, where the two pictures differ: how
// many, and the first of them ({x, y}), for the FAIL line. A part of Rect outside either
// picture counts as differing.
function differing(first, second, rect, skip = []) {
  const shared = within(second, within(first, rect));
  let count = 0;
  let at = null;
  for (let y = rect.y; y < rect.y + rect.height; ++y)
    for (let x = rect.x; x < rect.x + rect.width; ++x) {
      if (skip.some(r => contains(r, x, y))) continue;
      let same = contains(shared, x, y);
      if (same) {
        const i = ((y - first.y) * first.image.width + (x - first.x)) * 4;
        const j = ((y - second.y) * second.image.width + (x - second.x)) * 4;
        for (let c = 0; c < 3 && same; ++c)
          same = Math.abs(first.image.rgba[i + c] - second.image.rgba[j + c]) <= kChannelTolerance;
      }
      if (!same) {
        if (!at) at = { x, y };
        ++count;
      }
    }
  return { count, at };
}

// How many pixels of Rect in Picture have the colour Rgb (0xRRGGBB).
function pixelsOfColour(picture, rect, rgb) {
  const area = within(picture, rect);
  const want = [(rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff];
  let count = 0;
  for (let y = area.y; y < area.y + area.height; ++y)
    for (let x = area.x; x < area.x + area.width; ++x) {
      const i = ((y - picture.y) * picture.image.width + (x - picture.x)) * 4;
      if (want.every((v, c) => Math.abs(picture.image.rgba[i + c] - v) <= kChannelTolerance)) ++count;
    }
  return count;
}

// The smallest rectangle around Rects, grown by Margin on every side.
function around(rects, margin = 0) {
  const left = Math.min(...rects.map(r => r.x)), top = Math.min(...rects.map(r => r.y));
  const right = Math.max(...rects.map(r => r.x + r.width));
  const bottom = Math.max(...rects.map(r => r.y + r.height));
  return { x: left - margin, y: top - margin, width: right - left + 2 * margin,
           height: bottom - top + 2 * margin };
}

const box = r => `[${r.x}, ${r.y}, ${r.width}, ${r.height}]`;

module.exports = { differing, pixelsOfColour, around, box };
