#include "core/staging.h"

#include <sys/stat.h>

#include "core/dir_handle.h"
#include "core/io_error.h"
#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

std::expected<fs::path, std::string> latest_staging_subdir(const fs::path& dir) {
  auto handle = Dir::open(dir);
  if (!handle) return std::unexpected(handle.error());
  auto entries = handle->list();
  if (!entries) return std::unexpected(entries.error());
  const DirEntry* best = nullptr;
  for (const auto& e : *entries) {
    // std::string compares bytes as unsigned char, so a prefix sorts first.
    if (e.type == EntryType::Directory && (!best || e.name > best->name)) best = &e;
  }
  if (!best) return std::unexpected("no staging subdirectory found");
  return dir / best->name;
}

void clean_staging(const fs::path& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return;
  // Empty it through a handle so that no link inside can take the removal
  // elsewhere, then remove the entry itself (a link to the root included).
  if (auto handle = Dir::open(dir)) (void)handle->remove_all("");
  fs::remove(dir, ec);
  log::info("engine", "staging directory cleaned up");
}

namespace {

void collect_into(const Dir& dir, const fs::path& prefix, std::vector<fs::path>& out) {
  auto entries = dir.list();
  if (!entries) return;
  for (const auto& e : *entries) {
    if (e.type == EntryType::Directory) {
      if (auto sub = dir.open_dir(e.name)) collect_into(*sub, prefix / e.name, out);
      continue;
    }
    out.push_back(prefix / e.name);
  }
}

}  // namespace

std::vector<fs::path> collect_files(const fs::path& dir) {
  std::vector<fs::path> out;
  if (auto handle = Dir::open(dir)) collect_into(*handle, dir, out);
  return out;
}

}  // namespace qvx
