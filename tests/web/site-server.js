// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the web page's folder served by Python's web server on 127.0.0.1, which a check can
// change, stop and start again on the same address: the offline checks take the server away.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");
const { waitFor } = require("./page-lib.js");

class SiteServer {
  // Site: the web page's folder (VELMORA_WEB_SITE, set by web-check.sh).
  constructor(site) {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-site-"));
    fs.cpSync(site, this.folder, { recursive: true });
    // Files a year old, which a browser keeps without asking for weeks by the server's dates
    // alone: a new build must get past the browser's cache.
    const yearAgo = new Date(Date.now() - 365 * 24 * 3600 * 1000);
    for (const name of fs.readdirSync(this.folder, { recursive: true }))
      fs.utimesSync(path.join(this.folder, name), yearAgo, yearAgo);
    this.port = 0;
    this.server = null;
  }

  // Starts the server, on the port of the last start if there was one; the page's address.
  async start() {
    const server = spawn("python3", ["-u", "-m", "http.server", String(this.port), "--bind", "127.0.0.1",
                                     "--directory", this.folder], { stdio: ["ignore", "pipe", "pipe"] });
    let log = "";
    server.stdout.on("data", data => { log += data; });
    server.stderr.on("data", data => { log += data; });
    const ended = new Promise(resolve => server.on("exit", resolve));
    const port = await waitFor(() => (log.match(/ port (\d+) /) || [])[1], 10000);
    if (!port) {
      server.kill();
      throw new Error(`Python's web server did not start on port ${this.port}: ${log}`);
    }
    this.server = { process: server, ended };
    this.port = Number(port);
    return `http://127.0.0.1:${this.port}`;
  }

  // Stops the server and waits until it has gone.
  async stop() {
    if (!this.server) return;
    this.server.process.kill();
    await this.server.ended;
    this.server = null;
  }

  file(name) {
    return path.join(this.folder, name);
  }

  async remove() {
    await this.stop();
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

module.exports = { SiteServer };
