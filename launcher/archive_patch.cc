#include "launcher/archive_patch.h"

#include <fmt/format.h>

#include "launcher/install.h"

namespace qvx::launcher {

namespace fs = std::filesystem;

std::expected<Dir, std::string> createPatchFolder(const fs::path& base) {
  auto baseDir = Dir::open(base);
  if (!baseDir) return std::unexpected(baseDir.error());
  if (auto made = baseDir->create_dirs("patch"); !made) return std::unexpected(made.error());
  return baseDir->open_dir("patch");
}

void archivePatchFiles(const fs::path& packagePath, const fs::path& checksumPath, const SendLog& sendLog) {
  const fs::path base = getBaseDir();
  auto patch = createPatchFolder(base);
  if (!patch) {
    sendLog(fmt::format("⚠️ 建立 patch 資料夾失敗: {}", patch.error()));
    return;
  }
  for (const fs::path& given : {packagePath, checksumPath}) {
    if (given.empty()) continue;
    const fs::path path = given.is_relative() ? base / given : given;
    const std::string name = path.filename().string();
    // The file is moved by its name from its own folder, so that a link
    // on the way cannot send the move elsewhere once the folder is open.
    auto from = Dir::open(path.parent_path());
    if (!from) {
      sendLog(fmt::format("⚠️ 搬移檔案 {} 至 patch 資料夾失敗: {}", name, from.error()));
      continue;
    }
    auto there = from->exists(name);
    if (there && !*there) continue;
    std::expected<void, std::string> moved = there ? from->rename(name, *patch, name)
                                                   : std::unexpected(there.error());
    if (moved) {
      sendLog(fmt::format("📦 已將檔案封存至 patch 資料夾: {}", name));
    } else {
      sendLog(fmt::format("⚠️ 搬移檔案 {} 至 patch 資料夾失敗: {}", name, moved.error()));
    }
  }
}

}  // namespace qvx::launcher
