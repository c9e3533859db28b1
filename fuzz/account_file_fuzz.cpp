// The account file: any bytes load without failing; what a load gives saves with its secrets
// protected (never in clear) and loads back to the same account.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/sim/sim_secrets.h"
#include "settings/account_file.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "Hero";
    fuzzing::MemoryFileStore files;
    platform::sim::TestSecretProtector secrets;
    FUZZ_CHECK(files.WriteFile(settings::AccountFilePath(name), fuzzing::AsText(data, size)));

    settings::Vabotaikhoan first;
    settings::LoadDangNhap(files, secrets, first, name);
    fuzzing::MemoryFileStore saved;
    FUZZ_CHECK(settings::SaveDangNhap(saved, secrets, first, name));
    const auto text = saved.ReadFile(settings::AccountFilePath(name));
    FUZZ_CHECK(text.has_value());

    // Lines 3 and 4 hold the password and the box code, each in the protected form only.
    const auto lines = settings::SplitLines(*text, settings::kDangNhapLoadLimit);
    FUZZ_CHECK(lines.size() >= 4);
    for (const std::size_t k : {std::size_t{2}, std::size_t{3}}) {
        FUZZ_CHECK(lines[k].starts_with(settings::kProtectedPrefix));
    }
    // ... so the line is never the secret itself, even for a secret that looks like a blob.
    for (const std::size_t k : {std::size_t{2}, std::size_t{3}}) {
        FUZZ_CHECK(lines[k] != (k == 2 ? first.tkmatkhau : first.tkmaruong) || lines[k].empty());
    }

    settings::Vabotaikhoan second;
    settings::LoadDangNhap(saved, secrets, second, name);
    FUZZ_CHECK(second.tkiddangnhap == first.tkiddangnhap);
    FUZZ_CHECK(second.tkmatkhau == first.tkmatkhau);
    FUZZ_CHECK(second.tkmaruong == first.tkmaruong);
    FUZZ_CHECK(second.tknhanvatso == first.tknhanvatso);
    FUZZ_CHECK(second.tkserver == first.tkserver);
    FUZZ_CHECK(second.tkautologin == first.tkautologin);
    return 0;
}
