#include "core/file_digest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <cerrno>
#include <thread>

#include <openssl/evp.h>

#include "core/io_error.h"
#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

struct Sha256::Ctx {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Ctx() { EVP_MD_CTX_free(md); }
};

namespace {

// The digest's implementation, looked up once: the built-in EVP_sha256()
// is looked up in the provider store (under its lock) at every start, and
// a run starts one for each of thousands of files on several threads. It
// lives as long as the process.
const EVP_MD* sha256_md() {
  static const EVP_MD* md = [] {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return fetched != nullptr ? fetched : EVP_sha256();
  }();
  return md;
}

}  // namespace

Sha256::Sha256() : ctx_(std::make_unique<Ctx>()) { EVP_DigestInit_ex(ctx_->md, sha256_md(), nullptr); }

Sha256::~Sha256() = default;

void Sha256::update(const void* data, std::size_t size) {
  EVP_DigestUpdate(ctx_->md, data, size);
  size_ += size;
}

FileDigest Sha256::finish() {
  FileDigest out;
  out.size = size_;
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx_->md, out.sha256.data(), &len);
  EVP_DigestInit_ex(ctx_->md, sha256_md(), nullptr);
  size_ = 0;
  return out;
}

std::expected<FileDigest, std::string> digest_of(const Dir& dir, const fs::path& rel) {
  // O_NONBLOCK: a FIFO in the file's place must not hang the check.
  auto fd = dir.open_file(rel, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!fd) return std::unexpected(fd.error());
  struct stat st;
  if (::fstat(fd->get(), &st) < 0) return std::unexpected(io_error_text(errno));
  if (!S_ISREG(st.st_mode)) return std::unexpected(std::string("not a regular file"));
  Sha256 hash;
  std::vector<unsigned char> buf(1 << 16);
  for (;;) {
    ssize_t n = ::read(fd->get(), buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(io_error_text(errno));
    }
    if (n == 0) break;
    hash.update(buf.data(), static_cast<std::size_t>(n));
  }
  return hash.finish();
}

std::size_t count_mismatched_placements(const Dir& production, const fs::path& production_dir,
                                        const std::vector<PlacedFile>& placed, const StagedDigests& staged,
                                        unsigned threads) {
  std::atomic<std::size_t> next{0};
  // Each worker writes only its own slots; the events are logged afterwards
  // on the calling thread, in the order of the list.
  std::vector<std::string> errors(placed.size());
  auto work = [&] {
    for (std::size_t i = next.fetch_add(1); i < placed.size(); i = next.fetch_add(1)) {
      const PlacedFile& p = placed[i];
      auto want = staged.find(p.staged);
      if (want == staged.end()) {
        errors[i] = "no record of the staged file";
      } else if (auto got = digest_of(production, p.production_rel); !got) {
        errors[i] = got.error();
      } else if (got->size != want->second.size) {
        errors[i] = "its size differs from the package's";
      } else if (got->sha256 != want->second.sha256) {
        errors[i] = "its SHA-256 differs from the package's";
      }
    }
  };
  // Reading and hashing is spread over a few threads: the files are many
  // and mostly small, and each read waits on the disk.
  const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(placed.size())));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < n; ++t) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads then; the work is the same
    }
  }
  work();
  for (auto& t : pool) t.join();
  std::size_t mismatched = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (errors[i].empty()) continue;
    ++mismatched;
    log::error("engine", "placed file does not match the package",
               {{"path", log::path(production_dir / placed[i].production_rel)}, {"error", errors[i]}});
  }
  return mismatched;
}

}  // namespace qvx
