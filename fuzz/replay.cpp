// Plays a fuzzer's inputs once each, without the fuzzing engine: the files named, and those in the folders named, in
// the order of their names; with none, one empty input. The suite runs each fuzzer so over its seeds, so that a
// fuzzer that no longer builds or no longer passes its own seeds is found before anyone fuzzes with it.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int each = 1; each < argc; ++each) {
    const fs::path named = argv[each];
    if (!fs::is_directory(named)) {
      inputs.push_back(named);
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(named)) {
      if (entry.is_regular_file()) inFolder.push_back(entry.path());
    }
    std::sort(inFolder.begin(), inFolder.end());
    inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
  }
  if (inputs.empty()) {
    static const unsigned char kNothing = 0;  // as a fuzzing engine gives it: a pointer, to no bytes
    LLVMFuzzerTestOneInput(&kNothing, 0);
    std::printf("played an empty input\n");
    return 0;
  }
  for (const fs::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "can't read %s\n", input.string().c_str());
      return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::printf("played %zu inputs\n", inputs.size());
  return 0;
}
