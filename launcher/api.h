// The API handlers that tell the page what is installed and which package
// lies beside the launcher, and that end the launcher.
#pragma once

#include <string>

#include <httplib.h>

namespace qvx::launcher {

// The installed version found once at start-up (empty when none was),
// written before the server starts and only read afterwards.
const std::string& cachedCurrentVersion();
void setCachedCurrentVersion(std::string version);

// Any method: 200 {"hasQVXServer":…,"hasQVXAgent":…,"currentVersion":…}.
void handleConfig(const httplib::Request& req, httplib::Response& res);

// Any method: 200 with the names (sorted) of the launcher directory's
// files whose name ends in ".zip" (any case) and contains "Patch"; 500
// {"error":"無法讀取目錄"} as plain text when the directory cannot be read.
void handleZipFiles(const httplib::Request& req, httplib::Response& res);

// Any method, query "file": 200 {"version":…,"releaseNote":…} of the
// package of that name (its last path element) in the launcher directory,
// both empty when it cannot be read; 400 {"error":"缺少 file 參數"} as
// plain text without a name.
void handlePatchInfo(const httplib::Request& req, httplib::Response& res);

// POST: cancels the automatic shutdown, answers 200
// {"message":"後端服務正在關閉..."} and ends the process with status 0
// 500 ms later; while an update run is under way it answers 409 instead
// and the launcher goes on. Other methods: 405.
void handleShutdown(const httplib::Request& req, httplib::Response& res);

}  // namespace qvx::launcher
