#include "framework/runtime/collections/byte_buffer.h"

#include <stdexcept>

namespace Brask {
namespace {

template <class T>
std::span<T> Slice(std::span<T> bytes, int start, int length) {
    if (start < 0 || length < 0 || int64_t{start} + length > std::ssize(bytes))
        throw std::out_of_range("The range lies outside the bytes");
    return bytes.subspan(static_cast<size_t>(start), static_cast<size_t>(length));
}

size_t DoubledSize(size_t length) {
    return length <= 2 ? 4 : 2 * std::max<size_t>(8, std::bit_ceil(length));
}

} // namespace

ByteBuffer::ByteBuffer(Bytes bytes) : buf(std::move(bytes)), capacity(static_cast<int>(buf.size())) {}

ByteBuffer ByteBuffer::Allocate(int capacity) {
    return ByteBuffer(Bytes(static_cast<size_t>(capacity)));
}

ByteBuffer ByteBuffer::Allocate(Bytes bytes) {
    return ByteBuffer(std::move(bytes));
}

void ByteBuffer::WriteBytes(std::span<const uint8_t> bytes, int startIndex, int length) {
    const auto source = Slice(bytes, startIndex, length);
    const std::scoped_lock lock(m_WriteLock);
    Grow(static_cast<size_t>(writeIndex) + source.size());
    std::ranges::copy(source, Slice<uint8_t>(buf, writeIndex, length).begin());
    writeIndex += length;
}

void ByteBuffer::Write(const ByteBuffer* buffer) {
    if (buffer && buffer->ReadableBytes() > 0) WriteBytes(buffer->ToArray());
}

void ByteBuffer::Grow(size_t futureLength) {
    if (futureLength <= buf.size()) return;
    const size_t doubled = DoubledSize(buf.size());
    buf.resize(doubled >= futureLength ? doubled : DoubledSize(futureLength));
    capacity = static_cast<int>(buf.size());
}

void ByteBuffer::ReadBytes(std::span<uint8_t> disbytes, int disstart, int len) {
    std::ranges::copy(Slice<uint8_t>(buf, readIndex, len), Slice(disbytes, disstart, len).begin());
    readIndex += len;
}

ByteBuffer::Bytes ByteBuffer::ToArray() const {
    const auto written = Slice<const uint8_t>(buf, 0, writeIndex);
    return {written.begin(), written.end()};
}

void ByteBuffer::DiscardReadBytes() {
    if (readIndex <= 0) return;
    buf.erase(buf.begin(), buf.begin() + std::ssize(Slice<uint8_t>(buf, 0, readIndex)));
    writeIndex = std::max(writeIndex - readIndex, 0);
    markReadIndex = std::max(markReadIndex - readIndex, 0);
    markWirteIndex -= readIndex;
    if (markWirteIndex < readIndex || markWirteIndex < markReadIndex) markWirteIndex = writeIndex;
    readIndex = 0;
}

void ByteBuffer::SetReaderIndex(int index) {
    if (index >= 0) readIndex = index;
}

} // namespace Brask
