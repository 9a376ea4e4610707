// `quillmere save`: shows a save file as JSON and writes one from JSON, so
// saves can be looked at, mended by hand and moved between games.
#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "core/NrbfClassLayout.h"
#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"
#include "core/SaveRecordJson.h"
#include "engine/SaveFile.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillmere {

namespace {

constexpr const char* Summary = "Shows a save file as JSON, or writes one from JSON.";

// Returns 1, the status for trouble with a file; a wrongly formed command gets 2 in RunSave.
int Problem(const std::string& file, const std::string& what) {
    std::cerr << "quillmere save: " << file << ": " << what << '\n';
    return 1;
}

// The file's bytes, or an exit status after naming what is wrong.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& file, int& status) {
    // Missing is told apart from the other failures because it has a plain message of its own; the
    // rest carry their reason in `contents.error`. `status` is written on failure alone, so
    // callers look at it after an empty result.
    engine::SaveFile::Contents contents = engine::SaveFile::Read(file);
    if (contents.status == engine::SaveFile::Status::Missing) {
        status = Problem(file, "no such file");
        return std::nullopt;
    }
    if (contents.status != engine::SaveFile::Status::Read) {
        status = Problem(file, "cannot read it: " + contents.error);
        return std::nullopt;
    }
    // A member of a local is not moved by a plain return, so without std::move the whole file
    // would be copied.
    return std::move(contents.bytes);
}

// The bytes go through the decoder to a record and from there to JSON. Nothing is printed to
// standard output until decoding has succeeded, so a failed dump leaves no partial line there.
int Dump(const std::string& file, const std::string& library) {
    int status = 0;
    const auto bytes = ReadBytes(file, status);
    if (!bytes) return status;
    const NrbfDecodeResult decoded = NrbfRecordDecoder(library).Decode(*bytes);
    if (!decoded.record) return Problem(file, "not a save file: " + decoded.error);
    std::cout << SaveRecordJson::Write(*decoded.record) << '\n';
    return 0;
}

// The reverse of Dump: the JSON is parsed into a record before `out` is written, so a mistake in
// the JSON leaves a file already at `out` as it was.
int Write(const std::string& in, const std::string& out, const std::string& library) {
    int status = 0;
    const auto bytes = ReadBytes(in, status);
    if (!bytes) return status;
    std::string error;
    // Views the bytes in place without a copy. The length is passed along because the buffer has
    // no closing zero, and `bytes` has to live until Parse returns.
    const auto record =
        SaveRecordJson::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    // A parse error is laid to the input file and a write error to the output file, though both
    // use the same `error` string.
    if (!record) return Problem(in, error);
    if (!engine::SaveFile::Write(out, NrbfRecordEncoder(library).Encode(*record), error)) return Problem(out, error);
    return 0;
}

int RunSave(std::span<const std::string> args) {
    Arguments arguments("save", std::string(Summary) +
                                    "\n\n  save dump FILE          print the record in FILE as one line of JSON"
                                    "\n  save write IN.json OUT  write the record given as JSON in IN.json to OUT");
    arguments.AddPositional("action", "dump or write")
        .AddPositional("file", "the save file to show, or the JSON file to read")
        .AddPositional("out", "the save file to write", false)
        .AddText("library", "NAME",
                 "the library the record classes belong to (default \"" + std::string(NrbfClassLayout::DefaultLibrary) +
                     "\")");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;

    const std::string action = *arguments.Text("action");
    const std::string file = *arguments.Text("file");
    // Declared as not required, so it stays an optional here, while the two before it are
    // dereferenced as soon as Parse lets the run go on.
    const auto out = arguments.Text("out");
    const std::string library = arguments.Text("library").value_or(std::string(NrbfClassLayout::DefaultLibrary));
    // The output name has to fit the action: `dump` with one, `write` without one, or another word
    // altogether falls through to the usage text and status 2.
    if (action == "dump" && !out) return Dump(file, library);
    if (action == "write" && out) return Write(file, *out, library);
    std::cerr << "quillmere save: use \"save dump FILE\" or \"save write IN.json OUT\"\n" << arguments.Usage();
    return 2;
}

const CommandRegistry::Registrar registrar{{"save", Summary, &RunSave}};

} // namespace

} // namespace quillmere
