/*
 * Builds a Library from artwork JSON and makes display objects from its symbols. load() and
 * fromText() both feed an ArtworkReader and end in finishLoad(), which gives either a library or
 * the errors. Lookups try the library's own symbols first and then the fallback, and a clip is
 * built by the library that owns its symbol, with that library's classes. Clips leave make() and
 * instantiate() bound but not started; create() starts them as well.
 */
#include "library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "artwork_limits.h"
#include "artwork_reader.h"
#include "combo_box.h"
#include "text_field.h"

namespace rt {

namespace {

namespace fs = std::filesystem;
using detail::ArtworkReader;

// A symbol without linkage, a library without a registry and a registry that returns null all end
// in a plain Clip, so the result is never null.
std::shared_ptr<Clip> newClip(const Symbol& s, const ClassRegistry* classes)
{
    std::shared_ptr<Clip> clip;
    if (!s.linkage.empty() && classes) clip = classes->make(s.linkage);
    return clip ? clip : std::make_shared<Clip>();
}

// Serves both text kinds of a placement. The box gives only its size here; applyPlacement() adds
// its x and y to the position.
std::shared_ptr<TextField> newTextField(const FieldDef& f)
{
    auto t = std::make_shared<TextField>();
    t->setStyle(f.style);
    t->setBox(f.box.w, f.box.h);
    t->setMultiline(f.multiline);
    t->setWordWrap(f.wordWrap);
    t->setAutoSize(f.autoSize ? TextField::AutoSize::Left : TextField::AutoSize::None);
    t->setEditable(f.editable);
    t->setPassword(f.password);
    t->setBorder(f.border);
    t->setBackground(f.background);
    t->setAccepted(f.accept);
    t->setMaxChars(f.maxChars);
    t->setKeepSoftKeyboardClosed(f.noSoftKeyboard);
    t->setText(f.text);
    return t;
}

// Values the object keeps from its placement. Defaults are left alone, so that what a
// linked class or a widget sets for itself stands.
void applyPlacement(DisplayObject& o, const Placement& p)
{
    if (!p.name.empty()) o.setName(p.name);
    const auto& t = p.transform;
    bool boxed = p.kind == Placement::Kind::Text || p.kind == Placement::Kind::Field;
    // A text box may start away from its placement's origin: with transform x 100 and box x 5 the
    // field stands at 105. Other kinds have no such offset.
    double dx = boxed ? p.field.box.x : 0, dy = boxed ? p.field.box.y : 0;
    // Unlike the settings below, the transform is set even when it holds only defaults.
    o.setTimelineTransform(t.x + dx, t.y + dy, t.scaleX, t.scaleY, t.rotation, t.alpha);
    if (p.tint) o.setTint(p.tint);
    if (!p.visible) o.setVisible(false);
    if (!p.mouseEnabled) o.setMouseEnabled(false);
    if (!p.mouseChildren) o.setMouseChildren(false);
    if (p.handCursor) o.setHandCursor(true);
    if (p.overlay) o.setOverlay(true);
    if (p.decoration) o.setDecoration(true);
}

}  // namespace


// It is all or nothing: a single error leaves the library null. The symbols are taken from the
// reader only after finish() has returned no errors.
Library::LoadResult Library::finishLoad(ArtworkReader& reader, const std::filesystem::path& folder,
                                        std::shared_ptr<const Library> fallback, const ClassRegistry& classes)
{
    LoadResult result;
    result.errors = reader.finish();
    if (result.errors.empty()) {
        auto lib = std::make_shared<Library>();
        lib->symbols_ = reader.takeSymbols();
        lib->folder_ = folder;
        lib->fallback_ = std::move(fallback);
        // Only the address is kept, so the registry must outlive the library and the clips made
        // from it later.
        lib->classes_ = &classes;
        result.library = std::move(lib);
    }
    return result;
}

Library::LoadResult Library::load(const std::filesystem::path& folder, std::shared_ptr<const Library> fallback,
                                  const ClassRegistry& classes)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {nullptr, {folder.string() + ": no such artwork folder"}};
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (files.empty()) return {nullptr, {folder.string() + ": no .json artwork file"}};
    // Directory order is unspecified. Sorting by name makes the files reach the reader in the same
    // order on each run.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    ArtworkReader reader(folder, fallback.get(), classes);
    for (const auto& f : files) {
        // The size is tested before the text is read into memory. When it cannot be determined,
        // the file goes on to the opening test. The shift by 20 turns bytes into the megabytes of
        // the message.
        if (auto size = fs::file_size(f, ec); !ec && size > detail::kMaxJsonBytes) {
            reader.fileProblem(f.string(), "is larger than " + std::to_string(detail::kMaxJsonBytes >> 20) + " MB");
            // Goes on with the next file, so that one load also covers the problems of the files
            // after it.
            continue;
        }
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            reader.fileProblem(f.string(), "cannot be opened");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        reader.readFile(std::move(text).str(), f.string());
    }
    return finishLoad(reader, folder, std::move(fallback), classes);
}

// Takes the text as it is: the folder is not checked to exist and the size limit of load() does
// not apply.
Library::LoadResult Library::fromText(const std::string& json, const std::filesystem::path& folder,
                                      std::shared_ptr<const Library> fallback, const ClassRegistry& classes,
                                      const std::string& fileName)
{
    ArtworkReader reader(folder, fallback.get(), classes);
    reader.readFile(json, fileName);
    return finishLoad(reader, folder, std::move(fallback), classes);
}

// A symbol of this library hides one of the same name in the fallback. The pointer leads into the
// owning library's map, so it is good only while that library lives.
const Symbol* Library::find(const std::string& name) const
{
    if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second;
    return fallback_ ? fallback_->find(name) : nullptr;
}

std::shared_ptr<Clip> Library::make(const std::string& name) const
{
    auto it = symbols_.find(name);
    // The fallback makes the clip itself, so that the clip is bound to the fallback and uses its
    // classes, not those of this library.
    if (it == symbols_.end()) return fallback_ ? fallback_->make(name) : nullptr;
    auto clip = newClip(it->second, classes_);
    // lock() gives null instead of throwing when no shared_ptr owns this library.
    clip->bind(&it->second, weak_from_this().lock());
    return clip;
}

// The clip starts here without a parent. Use make() when its first frame must already see its
// place on the stage.
std::shared_ptr<Clip> Library::create(const std::string& name) const
{
    auto clip = make(name);
    if (clip) clip->start();
    return clip;
}

// Null means there is nothing to show, either because no library in the chain knows the symbol or
// because the placement is a sound. Callers must expect both.
std::shared_ptr<DisplayObject> Library::instantiate(const Placement& p) const
{
    std::shared_ptr<DisplayObject> obj;
    switch (p.kind) {
    case Placement::Kind::Instance: {
        // The symbol's own library builds it; the timeline starts it once it stands in
        // its parent, so that its first frame sees its name, position and parent.
        const Library* owner = this;
        while (owner && !owner->symbols_.count(p.symbol)) owner = owner->fallback_.get();
        if (!owner) return nullptr;
        const Symbol& s = owner->symbols_.find(p.symbol)->second;
        auto clip = newClip(s, owner->classes_);
        // Name and transform are applied before bind(). This case then returns by itself, so the
        // shared applyPlacement() at the end does not run twice.
        applyPlacement(*clip, p);
        clip->bind(&s, owner->weak_from_this().lock());
        return clip;
    }
    case Placement::Kind::Drawing:
        obj = std::make_shared<Shape>(p.drawing);
        break;
    case Placement::Kind::Text: {
        auto t = newTextField(p.field);
        t->setStatic(true);
        obj = t;
        break;
    }
    case Placement::Kind::Field:
        obj = newTextField(p.field);
        break;
    case Placement::Kind::List: {
        auto list = std::make_shared<ComboBox>();
        list->setPrompt(p.list.prompt);
        list->setBoxWidth(p.list.width);
        list->setRowCount(p.list.rowCount);
        list->setFontSize(p.list.fontSize);
        for (const auto& item : p.list.items) list->addItem(item);
        obj = list;
        break;
    }
    case Placement::Kind::ScrollBar: {
        auto bar = std::make_shared<ScrollBar>();
        bar->setBarHeight(p.scrollHeight);
        obj = bar;
        break;
    }
    case Placement::Kind::Sound:
        return nullptr;
    }
    applyPlacement(*obj, p);
    return obj;
}

}  // namespace rt
