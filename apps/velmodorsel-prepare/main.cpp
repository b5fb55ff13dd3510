// The preparation tool's entry point: one picture, one command, headless. Logs go to stderr,
// summaries to stdout. The tool keeps its own preferences and never uses the game's data folder.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/velmodorsel-prepare/PrepareOptions.h"
#include "engine/backend/Backend.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/backend/Modules.h"
#include "engine/backend/Options.h"
#include "engine/backend/Runner.h"
#include "engine/backend/Script.h"
#include "engine/backend/SdlBackend.h"
#include "engine/backend/Signals.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/vector/SvgImportOptions.h"
#include "engine/vector/SvgImporter.h"
#include "game/geometry/SvgUtils.h"
#include "game/prep/ByNumbersData.h"
#include "game/prep/NumbersFiles.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/PreprocessingItemsData.h"
#include "game/prep/PreprocessingManager.h"
#include "game/prep/PreprocessingPreviewManager.h"
#include "game/prep/PreprocessingSurroundManager.h"
#include "game/scenes/PrepareScene.h"
#include "game/scenes/PrepareSceneConfig.h"
#include "game/scenes/PreprocessingScene.h"

namespace {

// The values are the exit codes promised in Usage. kUsage also covers a window that cannot open
// and a script run that fails.
constexpr int kOk = 0, kUsage = 1, kBadInput = 2, kWriteFailed = 3;

using game::prep::PrepResult;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when PrepResult grows. The return after it treats an unlisted value as a failed write, so it is
// not reported as success.
int ExitCode(PrepResult r) {
    switch (r) {
        case PrepResult::Ok:
            return kOk;
        case PrepResult::InvalidInput:
            return kBadInput;
        case PrepResult::WriteFailed:
            return kWriteFailed;
    }
    return kWriteFailed;
}

class StderrSink : public engine::LogSink {
public:
    // A string_view need not end in a zero byte, so the length is passed to the format explicitly.
    void Write(engine::LogLevel, std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

// Two hex digits for each of the four channels, alpha last: opaque red is "#ff0000ff". These nine
// characters set the width of the colour column in PrintPalette.
std::string Hex(engine::Color32 c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return buf;
}

// Prints one row per unique colour. The printed number is k + 1, because the palette commands
// count from 1 while the data is indexed from 0.
void PrintPalette(const game::prep::ByNumbersData& data, const game::prep::ByNumbersPaletteColors& info) {
    std::printf("%-6s %-9s %-4s %-5s %-6s %s\n", "number", "colour", "id", "black", "layers", "weight");
    const auto& colors = data.GetUniqueColors();
    for (size_t k = 0; k < colors.size(); ++k) {
        const auto layers = data.GetLayersOfColor(static_cast<int>(k));
        double weight = 0;
        for (int l : layers) weight += data.GetLayerWeight(l);
        // The palette entries belong to the colours by position, which holds when both lists have
        // the same length. With 12 colours and 10 entries none of the entries is used: the id
        // falls back to the index and black shows "no".
        const bool matches = info.colors.size() == colors.size();
        const int id = matches ? info.colors[k].id : static_cast<int>(k);
        const bool black = matches && info.colors[k].isBlack;
        std::printf("%-6zu %-9s %-4d %-5s %-6zu %.4f\n", k + 1, Hex(colors[k]).c_str(), id,
                    black ? "yes" : "no", layers.size(), weight);
    }
}

// Starts from the configured import options, so main has to load the config first. A ppu of 0
// keeps the configured scale. The result is an exit code, and out is meant for use when that is
// kOk.
int ImportPicture(const std::string& path, double ppu, engine::VectorPicture& out) {
    engine::SvgImportOptions options = engine::SvgImportOptions::FromConfig();
    if (ppu > 0) options.unitsPerWorldUnit = ppu;
    engine::SvgImporter importer(options);
    if (!importer.ImportFile(path, out)) {
        std::fprintf(stderr, "velmodorsel-prepare: cannot use picture '%s': %s\n", path.c_str(),
                     importer.Error().c_str());
        return kBadInput;
    }
    return kOk;
}

// Works from the picture and the palette file alone, without the manager or the numbers file, and
// writes nothing to disk.
int ShowPalette(const prepare::PrepareOptions& o, const engine::VectorPicture& picture) {
    game::prep::ByNumbersPaletteColors info;
    std::string error;
    switch (game::prep::NumbersFiles::ReadPalette(o.palette, info, error)) {
        case game::prep::ReadStatus::Invalid:
            std::fprintf(stderr, "velmodorsel-prepare: %s\n", error.c_str());
            return kBadInput;
        case game::prep::ReadStatus::Missing:
            // A missing palette file is no error: a palette sized to the picture's number of
            // unique colours stands in for it. An invalid file ends the command instead, so
            // defaults are not shown as if they came from the file.
            info = game::prep::ByNumbersPaletteColors(
                game::prep::PreprocessingManager::GetUniqueColorsCount(picture.layers));
            break;
        case game::prep::ReadStatus::Ok:
            break;
    }
    game::prep::ByNumbersData data(picture.layers, info, -1, std::nullopt);
    PrintPalette(data, info);
    return kOk;
}

// Reports only; the caller has already saved, or chosen not to, and saved picks the closing line.
// tool has to be initialised, because its data is dereferenced here.
int RunNumbers(game::prep::PreprocessingManager& tool, bool saved) {
    const auto& labels = tool.numbersData().data;
    PrintPalette(*tool.Data(), tool.numbersData().info);
    // The size is compared without its sign, so scales of 0.005 and -0.005 are both listed and
    // 0.006 is not. The index printed is the label's position counted from 0.
    for (size_t i = 0; i < labels.size(); ++i)
        if (std::abs(labels[i].scale) < 0.0055f)
            std::printf("Very small area at %zu (scale %g)\n", i, static_cast<double>(labels[i].scale));
    if (saved)
        std::printf("%zu labels written to %s\n", labels.size(), tool.numbersPath().c_str());
    else
        std::printf("%zu labels placed; nothing written (--no-save-on-exit)\n", labels.size());
    return kOk;
}

// The catalogue named by the options, read; nothing when it cannot be used (logged).
std::shared_ptr<game::prep::PreprocessingItemsData> LoadItems(const prepare::PrepareOptions& o, int& code) {
    auto items = std::make_shared<game::prep::PreprocessingItemsData>();
    items->itemsDataType = o.itemsType == "collections" ? game::prep::ItemsDataType::Collections
                                                        : game::prep::ItemsDataType::Categories;
    items->useAutoNaming = o.autoNaming;
    items->pathToItemsFolder = o.itemsFolder;
    std::string file = o.itemsFile;
    // The extension is asked for after the type is set. A given extension is cut off because it is
    // added again when the path is built: with .xml, "items.xml" and "items" name the same file. A
    // name that consists of nothing but the extension is kept.
    const std::string ext = items->Extension();
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
        file.resize(file.size() - ext.size());
    items->pathToItemsFile = file;
    const PrepResult r = items->Load();
    if (r != PrepResult::Ok) {
        std::fprintf(stderr, "velmodorsel-prepare: the catalogue %s cannot be used; nothing was written\n",
                     items->PathWithExtension(o.AssetName()).c_str());
        // code is written on failure alone, so callers start it at kOk and read it when the result
        // is null.
        code = ExitCode(r);
        return nullptr;
    }
    return items;
}

// The tool's scene in a window (or headless, played by a script). When it closes the numbers are
// saved, and with --collection and a catalogue file the picture's entry too, unless
// --no-save-on-exit.
int RunGui(const prepare::PrepareOptions& o, game::prep::PreprocessingManager& tool) {
    std::string error;
    // Every input is read before the window opens.
    int code = kOk;
    // Stays null when no complete catalogue target was given. The scene builder and the closing
    // save both test it, so the window also works without a catalogue.
    std::shared_ptr<game::prep::PreprocessingItemsData> items;
    const bool catalogue =
        !o.collection.empty() && (o.autoNaming ? !o.itemsFolder.empty() : !o.itemsFile.empty());
    if (catalogue && !(items = LoadItems(o, code))) return code;
    std::optional<engine::Script> script;
    if (!o.script.empty()) {
        script = engine::Script::Load(o.script, error);
        if (!script) {
            std::fprintf(stderr, "velmodorsel-prepare: %s\n", error.c_str());
            return kBadInput;
        }
    }
    game::scenes::PrepareSceneConfig cfg;
    engine::Config::Read("PrepareSceneConfig", cfg);
    engine::Options run;
    run.headless = o.headless;
    run.width = o.width;
    run.height = o.height;
    run.title = cfg.windowTitle + " - " + tool.assetName();
    std::unique_ptr<engine::Backend> backend;
    // A window that cannot open is not fatal when there is a script, since the script can drive a
    // headless run. Without one nothing would supply input, so the tool stops with a hint.
    if (!run.headless) {
        auto window = std::make_unique<engine::SdlBackend>();
        if (window->Open(run, error)) {
            backend = std::move(window);
        } else if (script) {
            std::fprintf(stderr, "velmodorsel-prepare: %s; running headless\n", error.c_str());
            run.headless = true;
        } else {
            std::fprintf(stderr, "velmodorsel-prepare: %s (use --headless --script FILE)\n", error.c_str());
            return kUsage;
        }
    }
    // Covers both the requested headless run and the fallback above.
    if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
    engine::Screen::SetSize(run.width, run.height);

    int status = kOk;
    {
        // The App lives in a block of its own, so its scene is gone before the function returns,
        // while tool belongs to the caller and lives on. Everything that needs the scene has to
        // happen before the block ends.
        engine::App app;
        engine::InstallModules(app);
        game::scenes::PreprocessingScene::Options preview;
        preview.previewWidth = o.previewWidth;
        preview.previewHeight = o.previewHeight;
        preview.background = o.background;
        tool.previewPath = o.previewOut;
        // Filled in by the builder below, which captures it by reference, and null until that has
        // run. It points into the scene, so it is valid no longer than the scene is.
        game::prep::PreprocessingSurroundManager* surround = nullptr;
        app.scenes().RegisterBuilder(game::scenes::PrepareScene::kName, [&](engine::Scene& scene) {
            surround = game::scenes::PrepareScene::Build(scene, tool, cfg, preview).parts.surround;
            // The entry is written below, once, not when the scene goes.
            surround->saveOnDisable = false;
            if (items) {
                surround->keepFlags = o.keepFlags;
                surround->itemsData = items;
                surround->Init(o.collection, o.AssetName(), &tool);
            }
        });
        app.scenes().LoadScene(game::scenes::PrepareScene::kName);
        std::unique_ptr<engine::ScriptRunner> runner;
        // The script is moved into the runner and must not be used afterwards. Without a script
        // the runner stays null and Run receives a null pointer.
        if (script) {
            runner = std::make_unique<engine::ScriptRunner>(std::move(*script));
            runner->SetScreenshotHandler([](const std::string& path, std::string& err) {
                return engine::FrameBuffer::SavePng(path, err);
            });
        }
        engine::Log::Info("[Prepare] " + tool.assetName() + " open");
        // A result other than 0, such as a failed script step, becomes kUsage, but the saves below
        // still take place. A failed save then replaces the status, while a successful one leaves
        // an earlier failure standing.
        status = engine::Runner::Run(app, *backend, run, runner.get()) == 0 ? kOk : kUsage;
        // The view goes with the App; the numbers are saved while it is still there.
        if (!o.noSaveOnExit && tool.initialised() && !tool.SaveNumbers()) status = kWriteFailed;
        // Needs both the loaded catalogue and a scene that was really built; the numbers were
        // saved just before, and a failure there does not stop the entry.
        if (!o.noSaveOnExit && items && surround) {
            if (const PrepResult r = surround->SaveItem(); r != PrepResult::Ok)
                status = ExitCode(r);
            else
                std::printf("%s (collection %d) written to %s\n", o.AssetName().c_str(),
                            surround->item().collectionId, items->PathWithExtension(o.AssetName()).c_str());
        }
        // tool outlives the App, so it has to let go of the view, strip and scene objects before
        // the App destroys them; otherwise it would keep dangling pointers.
        tool.AttachView(nullptr, nullptr);
        tool.AttachStrip(nullptr);
        tool.AttachScene(nullptr, nullptr, nullptr, nullptr);
        // The preferences are saved even with --no-save-on-exit, which covers the numbers and the
        // catalogue entry.
        engine::Preferences::Save();
    }
    return status;
}

// preview, catalogue and prepare: the tool's scene around the picture, headless.
int RunScene(const prepare::PrepareOptions& o, engine::VectorPicture picture) {
    const std::string& command = o.command[0];
    // prepare switches on all three stages, the other two commands one each. The stages below run
    // in a fixed order: numbers, preview, catalogue.
    const bool numbers = command == "prepare", preview = command == "preview" || command == "prepare",
               catalogue = command == "catalogue" || command == "prepare";
    // Every input is read before anything is written.
    int code = kOk;
    std::shared_ptr<game::prep::PreprocessingItemsData> items;
    if (catalogue && !(items = LoadItems(o, code))) return code;

    // Declared before the tool and the scene, so it is destroyed after them.
    engine::App app;
    // True for the catalogue command alone. No manager is made here, so the numbers and palette
    // files are not read, and Init gets a null tool.
    if (!numbers && !preview) {
        // The entry alone needs no picture view.
        auto* surround =
            engine::Node::Create("Surround")->AddComponent<game::prep::PreprocessingSurroundManager>();
        surround->saveOnDisable = false;
        surround->keepFlags = o.keepFlags;
        surround->itemsData = items;
        surround->Init(o.collection, o.AssetName(), nullptr);
        const PrepResult r = surround->SaveItem();
        if (r != PrepResult::Ok) return ExitCode(r);
        std::printf("%s (collection %d) written to %s\n", o.AssetName().c_str(),
                    surround->item().collectionId, items->PathWithExtension(o.AssetName()).c_str());
        return kOk;
    }
    game::prep::PreprocessingManager tool(std::move(picture), o.AssetName(), o.numbers, o.palette);
    // Parse allows --recompute with the numbers command alone, so the flag is false here and
    // existing labels are loaded.
    if (const auto r = tool.InitNumbersData(o.recompute); r != PrepResult::Ok) return ExitCode(r);
    game::scenes::PreprocessingScene::Options sceneOptions;
    sceneOptions.previewWidth = o.previewWidth;
    sceneOptions.previewHeight = o.previewHeight;
    sceneOptions.background = o.background;
    auto scene = game::scenes::PreprocessingScene::Build(tool, sceneOptions);
    // The entry is written by the explicit SaveItem call at the end, after the numbers and the
    // preview have succeeded.
    scene.surround->saveOnDisable = false;
    scene.surround->keepFlags = o.keepFlags;
    scene.surround->itemsData = items;
    // The scene is built and the preview path set before tool.Init, and the surround is set up
    // last, with the initialised tool.
    tool.previewPath = o.previewOut;
    tool.Init();
    scene.surround->Init(o.collection, o.AssetName(), &tool);

    if (numbers) {
        // A failure ends the command before the later stages, so no preview or catalogue entry is
        // written for numbers that were not saved. --no-save-on-exit has no effect here.
        if (!tool.SaveNumbers()) return kWriteFailed;
        RunNumbers(tool, true);
    }
    if (preview) {
        if (o.white) tool.PrepareForPreview();
        if (o.noFronts) tool.ToggleFront();
        // The labels show only when asked for; a zero criterion shows every placed label.
        scene.numbers->SetNumbersShown(o.withNumbers);
        if (o.withNumbers) scene.numbers->UpdateNumbersVisible(0.0f);
        // The camera is moved before MakePreview takes the picture. Its own depth is kept, because
        // the option gives X and Y and a changed z could move the camera relative to the picture.
        if (o.hasCenter) {
            const float depth = scene.preview->node()->localPosition().z;
            scene.preview->node()->SetLocalPosition({o.centerX, o.centerY, depth});
        }
        // Without --preview-ortho the value is 0 and the size set by the scene stays.
        if (o.ortho > 0) scene.preview->SetOrthographicSize(o.ortho);
        if (!tool.MakePreview()) return kWriteFailed;
        std::printf("preview written to %s\n", tool.GetPathToPreview().c_str());
    }
    // Comes last, so a preview that could not be written leaves the catalogue file alone. A
    // failure here does not undo the numbers and preview already on disk.
    if (catalogue) {
        const PrepResult r = scene.surround->SaveItem();
        if (r != PrepResult::Ok) return ExitCode(r);
        std::printf("%s (collection %d) written to %s\n", o.AssetName().c_str(),
                    scene.surround->item().collectionId, items->PathWithExtension(o.AssetName()).c_str());
    }
    return kOk;
}

}  // namespace

// The order matters: logging is moved off stdout first, the options are parsed and their paths
// resolved, then preferences and config are loaded, and the picture is imported with that config.
// After that each command takes its own branch.
int main(int argc, char** argv) {
    engine::Signals::Install();
    engine::Log::SetStdout(false);
    engine::Log::AddSink(std::make_shared<StderrSink>());
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = prepare::PrepareOptions::Parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "velmodorsel-prepare: %s (see --help)\n", error.c_str());
        return kUsage;
    }
    prepare::PrepareOptions o = *parsed;
    if (o.help) {
        std::printf("%s\n", prepare::PrepareOptions::Usage());
        return kOk;
    }
    // Has to come before the data folder is set, because that is derived from prefs, which is
    // empty until now unless --prefs was given.
    o.ResolvePaths();
    // Anything that would fall back to a data folder lands beside the tool's preferences, never in
    // the game's.
    engine::Files::SetDataFolder(std::filesystem::path(o.prefs).parent_path().string());
    engine::Preferences::Load(o.prefs);
    if (!engine::Config::Load("", "", &error)) {
        std::fprintf(stderr, "velmodorsel-prepare: %s\n", error.c_str());
        return kBadInput;
    }

    engine::VectorPicture picture;
    if (const int r = ImportPicture(o.picture, o.ppu, picture); r != kOk) return r;
    const auto& c = o.command;
    // c[1] exists because Parse accepts palette with at least one more word.
    if (c[0] == "palette" && c[1] == "show") return ShowPalette(o, picture);
    if (c[0] == "preview" || c[0] == "catalogue" || c[0] == "prepare") return RunScene(o, std::move(picture));

    // move reads two numbers and black one, leaving to at 0. They are parsed before the manager is
    // made, so a word such as "two" ends the command before any labels are loaded.
    int from = 0, to = 0;
    if (c[0] == "palette") {
        const bool ok = c[1] == "move" ? prepare::ParseInt(c[2], from) && prepare::ParseInt(c[3], to)
                                       : prepare::ParseInt(c[2], from);
        if (!ok) {
            std::fprintf(stderr, "velmodorsel-prepare: palette numbers must be whole numbers\n");
            return kUsage;
        }
    }

    game::prep::PreprocessingManager tool(std::move(picture), o.AssetName(), o.numbers, o.palette);
    if (const auto r = tool.InitNumbersData(o.recompute); r != PrepResult::Ok) return ExitCode(r);
    // gui branches off before Init, so RunGui asks tool.initialised() before it saves the numbers.
    if (c[0] == "gui") return RunGui(o, tool);
    tool.Init();
    if (c[0] == "numbers") {
        // With --no-save-on-exit the labels are still placed and listed, and RunNumbers is told
        // that nothing was written.
        if (!o.noSaveOnExit && !tool.SaveNumbers()) return kWriteFailed;
        return RunNumbers(tool, !o.noSaveOnExit);
    }
    // Kept apart from PrepResult: an out-of-range palette number is a usage error with exit code
    // 1, while r reports bad input or a failed write with 2 or 3.
    bool refused = false;
    const PrepResult r =
        c[1] == "move" ? tool.SwapColors(from, to, refused) : tool.ChangeColor(from, refused);
    if (r != PrepResult::Ok) return ExitCode(r);
    if (refused) {
        // The count comes from the loaded palette, so the message gives the real range: with 12
        // colours, 1 to 12.
        const int count = static_cast<int>(tool.numbersData().info.colors.size());
        std::fprintf(stderr, "velmodorsel-prepare: palette numbers go from 1 to %d; nothing changed\n",
                     count);
        return kUsage;
    }
    // Reached when the change was accepted, so the table shows the palette with its new order or
    // black flag.
    PrintPalette(*tool.Data(), tool.numbersData().info);
    return kOk;
}
