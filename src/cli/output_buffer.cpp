/*
 * Collects output in a 64 KiB array set up as the put area, and hands pending bytes to
 * WritePending from overflow, sync and the destructor. WritePending sends them with write,
 * retrying on EINTR, and keeps the reason of the first failure. After a failure it resets the
 * buffer without writing, so later output is dropped. Written then reports that reason.
 */
#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qel::cli {

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    WritePending();
}

bool DescriptorBuffer::WritePending() {
    const char* next = pbase();
    const char* end = pptr();
    while (failure_.empty() && next < end) {
        // A short write only advances next, and the loop writes the rest; a write of zero bytes
        // counts as a failure.
        const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(end - next));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failure_ = written < 0 ? std::strerror(errno) : "nothing could be written";
        else
            next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_.empty();
}

Result<void> DescriptorBuffer::Written() const {
    if (failure_.empty())
        return {};
    return Problem{0, failure_, ProblemKind::CannotWrite};
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!WritePending())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return WritePending() ? 0 : -1;
}

}  // namespace qel::cli
