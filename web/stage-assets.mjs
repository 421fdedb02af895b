// Copies what the game reads from assets/ into the folder that the page's data file is packed from:
//   node web/stage-assets.mjs ASSETS_DIR STAGE_DIR
// - only the kinds of file the game loads (JSON and PNG); notes such as assets/README.md stay out;
// - JSON loses the whitespace between its tokens, nothing else: every string, number and key is
//   written back as it was (a parser reads the same document from it).
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const PACKED = /\.(json|png)$/;

// `text` without the spaces, tabs and line breaks outside its strings.
export function compactJson(text) {
  let out = '';
  let inString = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (inString) {
      out += c;
      if (c === '\\') out += text[++i] ?? '';
      else if (c === '"') inString = false;
    } else if (c === '"') {
      inString = true;
      out += c;
    } else if (c !== ' ' && c !== '\t' && c !== '\n' && c !== '\r') {
      out += c;
    }
  }
  return out;
}

// Copies the packed files of `from` into `to`, which is emptied first; returns their count.
export function stageAssets(from, to) {
  rmSync(to, { recursive: true, force: true });
  let count = 0;
  const walk = (dir, rel) => {
    mkdirSync(join(to, rel), { recursive: true });
    for (const name of readdirSync(dir).sort()) {
      const source = join(dir, name);
      const target = join(to, rel, name);
      const kind = statSync(source);
      if (kind.isDirectory()) {
        walk(source, join(rel, name));
      } else if (kind.isFile() && PACKED.test(name)) {
        if (name.endsWith('.json')) writeFileSync(target, compactJson(readFileSync(source, 'utf8')));
        else copyFileSync(source, target);
        ++count;
      }
    }
  };
  walk(from, '');
  return count;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [from, to] = process.argv.slice(2);
  if (!from || !to) {
    console.error('usage: node web/stage-assets.mjs ASSETS_DIR STAGE_DIR');
    process.exit(2);
  }
  stageAssets(from, to);
}
