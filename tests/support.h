#pragma once
// Small helpers shared by the tests: a scratch folder, running the headless driver.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

namespace test {

// A fresh, empty folder for one test, removed afterwards; each one alive has its own.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info ? info->test_suite_name() : "t") + "-" + (info ? info->name() : "x");
    for (char& c : name)
      if (c == '/') c = '_';
    // The object's own address tells apart two folders alive at once in one test.
    path_ = std::filesystem::temp_directory_path() /
            ("grimvale-test-" + name + "-" + std::to_string(::getpid()) + "-" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status = -1;
  std::string out;
};

// Runs the headless driver with the given arguments (after `env`, assignments such as
// "TMPDIR=/x") and returns its exit status and stdout.
inline RunResult run_headless(const std::string& args, const std::string& env = "", bool with_stderr = false) {
  RunResult r;
  std::string cmd = env + " " + std::string(GRIMVALE_HEADLESS_BIN) + " " + args + (with_stderr ? " 2>&1" : " 2>/dev/null");
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// The value of key in a "k=v k=v" state line, or "" when absent.
inline std::string state_value(const std::string& line, const std::string& key) {
  std::string pat = key + "=";
  std::size_t pos = 0;
  while ((pos = line.find(pat, pos)) != std::string::npos) {
    if (pos == 0 || line[pos - 1] == ' ') {
      std::size_t end = line.find_first_of(" \n", pos);
      return line.substr(pos + pat.size(), end == std::string::npos ? std::string::npos : end - pos - pat.size());
    }
    pos += pat.size();
  }
  return "";
}

}  // namespace test
