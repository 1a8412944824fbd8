/*
 * Ties a descriptor to one owner, whose destruction closes it.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Platform {

/// Owns an open file and closes it.
class FileDescriptor {
public:
    // Takes the result of open() as it is: a negative one means not open.
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    // Leaves -1 behind, so the source closes nothing.
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    ~FileDescriptor() {
        if (isOpen())
            ::close(m_descriptor);
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace Platform
