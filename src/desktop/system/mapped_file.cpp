/*
 * Maps a whole file into memory for reading, and unmaps it on destruction. A failure leaves the
 * object empty, with null data and size 0.
 */
#include "desktop/system/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>

#include "desktop/system/handles.h"

namespace velmorra {

MappedFile::MappedFile(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const off_t size = file ? lseek(file.get(), 0, SEEK_END) : 0;
  // An empty file counts as a failure, as mmap refuses a length of 0.
  void* data = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0) : MAP_FAILED;
  if (data == MAP_FAILED) return;
  data_ = data;
  size_ = size;
}

MappedFile::~MappedFile() {
  if (data_) munmap(data_, size_);
}

}  // namespace velmorra
