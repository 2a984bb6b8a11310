// The wizard's files, held inside the program: the content of launcher/dist
// at build time (the generated source embedded_dist.cc defines the table).
#pragma once

#include <span>
#include <string_view>

namespace qvx::launcher {

struct EmbeddedFile {
  std::string_view path;     // relative to dist, '/'-separated: "index.html", "assets/app.js"
  std::string_view content;  // the file's bytes
};

// Every file of the tree, sorted by path.
std::span<const EmbeddedFile> embeddedDistFiles();

}  // namespace qvx::launcher
