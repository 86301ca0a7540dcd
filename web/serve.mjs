// Serves the browser build (build/web) on localhost only: the files of that folder and nothing else,
// gzip-compressed where the build left a .gz beside the file and the browser takes gzip.
//   node web/serve.mjs [--port 8080] [--root build/web]
// Prints the address when it listens; export { serve } for the test, which runs it on a free port.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

export function serve({ root, port = 0, host = "127.0.0.1" }) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, "http://localhost");
      let path = decodeURIComponent(url.pathname);
      if (path.endsWith("/")) path += "index.html";
      const file = resolve(join(base, path));
      // Only files inside the served folder, of the kinds the page is made of.
      if ((file !== base && !file.startsWith(base + sep)) || !types[extname(file)]) {
        response.writeHead(404).end();
        return;
      }
      const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      let body;
      const headers = { "Content-Type": types[extname(file)], "Cache-Control": "no-cache" };
      if (gzip && (await stat(file + ".gz").catch(() => null))) {
        body = await readFile(file + ".gz");
        headers["Content-Encoding"] = "gzip";
      } else {
        body = await readFile(file);
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done({ server, url: `http://${host}:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const root = option("--root", fileURLToPath(new URL("../build/web", import.meta.url)));
  const port = Number(option("--port", process.env.PORT || 8080));
  const { url } = await serve({ root, port });
  console.log(`Pelorin is served at ${url} (Ctrl-C stops)`);
}
