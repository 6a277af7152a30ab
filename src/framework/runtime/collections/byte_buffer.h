/*
 * Turns numbers into bytes at the end of one growing array and reads them back from the front.
 * Typed writes pass through WriteNumber to the three-argument WriteBytes, typed reads through
 * ReadNumber to ReadBytes, so byte order is dealt with in those two templates alone. The typed
 * methods store no type or length, so a reader must ask for the same types in the order in which
 * they were written.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Brask {

/// A growing array of bytes with separate reader and writer positions. Numbers are big-endian.
class ByteBuffer {
public:
    using Bytes = std::vector<uint8_t>;

    static ByteBuffer Allocate(int capacity);
    /// Takes the array over. Its bytes can be read, although the writer starts at 0.
    static ByteBuffer Allocate(Bytes bytes);

    void WriteBytes(std::span<const uint8_t> bytes, int startIndex, int length);
    void WriteBytes(std::span<const uint8_t> bytes, int length) { WriteBytes(bytes, 0, length); }
    void WriteBytes(std::span<const uint8_t> bytes) { WriteBytes(bytes, 0, static_cast<int>(bytes.size())); }
    /// Appends everything ever written to `buffer`, provided that some of it is unread.
    void Write(const ByteBuffer* buffer);
    void WriteByte(uint8_t value) { WriteNumber(value); }
    void WriteShort(int16_t value) { WriteNumber(value); }
    void WriteUshort(uint16_t value) { WriteNumber(value); }
    void WriteInt(int32_t value) { WriteNumber(value); }
    void WriteUint(uint32_t value) { WriteNumber(value); }
    void WriteLong(int64_t value) { WriteNumber(value); }
    void WriteUlong(uint64_t value) { WriteNumber(value); }
    void WriteFloat(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }

    /// Reading beyond the array throws and leaves the reader where it was.
    void ReadBytes(std::span<uint8_t> disbytes, int disstart, int len);
    uint8_t ReadByte() { return ReadNumber<uint8_t>(); }
    int16_t ReadShort() { return ReadNumber<int16_t>(); }
    uint16_t ReadUshort() { return ReadNumber<uint16_t>(); }
    int32_t ReadInt() { return ReadNumber<int32_t>(); }
    uint32_t ReadUint() { return ReadNumber<uint32_t>(); }
    int64_t ReadLong() { return ReadNumber<int64_t>(); }
    uint64_t ReadUlong() { return ReadNumber<uint64_t>(); }
    float ReadFloat() { return ReadNumber<float>(); }
    double ReadDouble() { return ReadNumber<double>(); }

    // Counts up to the writer, not to the end of the array: after an int and a short are written
    // and the int is read, 6 - 4 = 2 remain.
    int ReadableBytes() const { return writeIndex - readIndex; }
    /// Everything written, whether read or not.
    Bytes ToArray() const;
    void DiscardReadBytes();
    // Only the positions go back to 0; the array keeps its bytes and its size.
    void Clear() { readIndex = writeIndex = markReadIndex = markWirteIndex = 0; }

    void SetReaderIndex(int index);
    // Relative, so a negative n steps back; the caller keeps the result within the array.
    void JumpReaderIndex(int n) { readIndex += n; }
    void MarkReaderIndex() { markReadIndex = readIndex; }
    void ResetReaderIndex() { readIndex = markReadIndex; }
    void MarkWriterIndex() { markWirteIndex = writeIndex; }
    void ResetWriterIndex() { writeIndex = markWirteIndex; }

    const Bytes& GetReadAbleArray() const { return buf; }
    int GetCapacity() const { return capacity; }
    int GetReadIndex() const { return readIndex; }

private:
    explicit ByteBuffer(Bytes bytes);
    void Grow(size_t futureLength);

    // Reversing twice restores the order, so one helper serves both writing and reading.
    static void SwapWithNetworkOrder(std::span<uint8_t> bytes) {
        if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
    }

    template <class T>
    void WriteNumber(T value) {
        // The bits are copied as they are, so a float survives exactly: 1.0f goes out as 3F 80 00
        // 00.
        auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        SwapWithNetworkOrder(bytes);
        WriteBytes(bytes);
    }

    template <class T>
    T ReadNumber() {
        // Needs no initial value, because ReadBytes either fills it or throws.
        std::array<uint8_t, sizeof(T)> bytes;
        ReadBytes(bytes, 0, sizeof(T));
        SwapWithNetworkOrder(bytes);
        return std::bit_cast<T>(bytes);
    }

    Bytes buf;
    int readIndex = 0;
    int writeIndex = 0;
    int markReadIndex = 0;
    int markWirteIndex = 0;
    int capacity;
    // A mutex cannot be moved, so neither can the buffer, and Allocate has to return a temporary
    // built in place.
    std::mutex m_WriteLock;
};

} // namespace Brask
