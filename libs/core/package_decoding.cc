#include "core/package_decoding.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "core/archive_kind.h"

namespace qvx {

std::unique_ptr<PackageDecoding> PackageDecoding::start(const std::filesystem::path& package, GzipDecoder decoder,
                                                        std::size_t slots) {
  if (archive_kind(package) != ArchiveKind::TarGz) return nullptr;
  int fd;
  do fd = ::open(package.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  std::unique_ptr<PackageDecoding> d(new PackageDecoding());
  d->package_ = package;
  d->decoder_ = decoder;
  d->fd_ = UniqueFd(fd);
  d->src_ = make_gzip_source(decoder, d->fd_.get());
  try {
    d->feed_.emplace(*d->src_, slots);
  } catch (const std::system_error&) {
    return nullptr;
  }
  return d;
}

bool PackageDecoding::is_of(const std::filesystem::path& package, GzipDecoder decoder) const {
  if (package != package_ || decoder != decoder_) return false;
  struct stat named, read;
  return ::stat(package.c_str(), &named) == 0 && ::fstat(fd_.get(), &read) == 0 && named.st_dev == read.st_dev &&
         named.st_ino == read.st_ino;
}

}  // namespace qvx
