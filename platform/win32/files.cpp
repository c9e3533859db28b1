// Files under a folder of this machine (the program's own), through kernel32's wide calls, so the
// folder may have any name. The store's names carry game bytes, which the original program passed
// to the ANSI calls: they become file names through the ANSI code page as those calls turned them,
// so every file keeps the name it has on disk.
#include "platform/files.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/system_text.h"
#include "platform/win32/windows_min.h"

namespace platform::win32 {
namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());  // INVALID_FILE_ATTRIBUTES when missing
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Closes a kernel handle when it goes out of scope.
struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
};

class Win32FileStore final : public FileStore {
  public:
    explicit Win32FileStore(std::wstring root) : m_root(std::move(root)) {}

    std::optional<std::string> ReadFile(std::string_view path) override {
        const auto full = FullPath(path);
        if (!full) {
            return std::nullopt;
        }
        // INVALID_HANDLE_VALUE when missing, a folder, or locked by another program.
        HandleCloser file{CreateFileW(full->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (file.handle == INVALID_HANDLE_VALUE) {
            return std::nullopt;
        }
        std::string bytes;
        char buffer[16384];
        for (;;) {
            DWORD got = 0;
            if (!::ReadFile(file.handle, buffer, sizeof(buffer), &got, nullptr)) {
                return std::nullopt;
            }
            if (got == 0) {
                return bytes;
            }
            bytes.append(buffer, got);
        }
    }

    bool WriteFile(std::string_view path, std::string_view bytes) override {
        const auto full = FullPath(path);
        if (!full || IsFolder(*full)) {
            return false;
        }
        const std::wstring staging = *full + L".new";
        bool written = false;
        {
            // Fails when the folder is missing or the staging name is taken by a folder.
            HandleCloser file{CreateFileW(staging.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr)};
            if (file.handle == INVALID_HANDLE_VALUE) {
                return false;
            }
            written = true;
            std::size_t done = 0;
            while (written && done < bytes.size()) {
                DWORD put = 0;
                const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
                written = ::WriteFile(file.handle, bytes.data() + done, chunk, &put, nullptr) && put == chunk;
                done += put;
            }
            written = written && FlushFileBuffers(file.handle);
        }
        // MOVEFILE_REPLACE_EXISTING swaps the finished file in; it fails (and leaves the old file)
        // when the target is in use by another program.
        if (written) {
            written = MoveFileExW(staging.c_str(), full->c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        }
        if (!written) {
            DeleteFileW(staging.c_str());
        }
        return written;
    }

    bool CreateFolder(std::string_view path) override {
        const auto full = FullPath(path);
        if (!full) {
            return false;
        }
        // Fails with ERROR_ALREADY_EXISTS for a folder or a file of that name; only a folder will do.
        return CreateDirectoryW(full->c_str(), nullptr) || IsFolder(*full);
    }

    std::optional<std::string> PresentFilePath(std::string_view path) override {
        const auto full = FullPath(path);
        if (!full) {
            return std::nullopt;
        }
        const DWORD attributes = GetFileAttributesW(full->c_str());  // INVALID_FILE_ATTRIBUTES when missing
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::nullopt;
        }
        return ToUtf8(*full);
    }

  private:
    std::optional<std::wstring> FullPath(std::string_view path) const {
        const auto parts = SplitStorePath(path);
        if (!parts) {
            return std::nullopt;
        }
        std::wstring full = m_root;
        for (const auto& part : *parts) {
            const std::wstring name = Widen(part, CP_ACP);
            if (name.empty()) {
                return std::nullopt;
            }
            full += L'\\';
            full += name;
        }
        return full;
    }

    std::wstring m_root;
};

}  // namespace

std::unique_ptr<FileStore> CreateFileStore(std::wstring folder) {
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    if (folder.empty() || !IsFolder(folder)) {
        return nullptr;
    }
    return std::make_unique<Win32FileStore>(std::move(folder));
}

std::wstring ProgramFolder() {
    // The wide form: the ANSI one puts "?" or a letter without its marks for one the ANSI code page
    // lacks, and names a folder that is not there.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // Returns the size of the buffer (and truncates) when the path does not fit; 0 on failure.
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            const auto slash = path.find_last_of(L"\\/");
            return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
        }
        if (buffer.size() >= 32768) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform::win32
