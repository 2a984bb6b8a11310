// The child of the process tests, on every platform:
//
//   exec_test_child STATUS [ARG...]
//
// writes "arg=<ARG>" for each argument and "cwd=<working directory>" on
// standard output, "err=<ARG>" for each argument on standard error, and,
// for each name in the variable QVX_CHILD_SHOW (comma-separated),
// "env:<NAME>=<value>" or "env:<NAME> unset" on standard output; then
// exits with STATUS.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  for (int i = 2; i < argc; ++i) std::printf("arg=%s\n", argv[i]);
  std::fflush(stdout);
  for (int i = 2; i < argc; ++i) std::fprintf(stderr, "err=%s\n", argv[i]);
  std::fflush(stderr);
  std::printf("cwd=%s\n", std::filesystem::current_path().string().c_str());
  if (const char* show = std::getenv("QVX_CHILD_SHOW")) {
    std::string names = show;
    std::size_t start = 0;
    while (start <= names.size()) {
      const std::size_t comma = names.find(',', start);
      const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (!name.empty()) {
        const char* v = std::getenv(name.c_str());
        if (v) {
          std::printf("env:%s=%s\n", name.c_str(), v);
        } else {
          std::printf("env:%s unset\n", name.c_str());
        }
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return std::atoi(argv[1]);
}
