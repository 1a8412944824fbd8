/*
 * Tells the player of a fatal error, first on the error stream, then in SDL's message box, and if
 * that fails in a window drawn here. For that window, fontconfig picks a font and SDL_ttf turns
 * the title, message and button label into images; if any of this fails, SDL's built-in bitmap
 * font draws them all. The text is prepared once, because its height sets the place of the button
 * and the size of the window, and is then redrawn until an event dismisses it. Exceptions stop at
 * the public functions.
 */
#include "engine/host/FatalMessage.h"

#include "engine/draw/Sdl.h"

#include <SDL.h>
#include <SDL_test_font.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr int kWidth = 640;
constexpr int kMargin = 28;
constexpr int kTextWidth = kWidth - 2 * kMargin;
constexpr int kFontSize = 20;
constexpr int kLineGap = 10;
constexpr SDL_Rect kButtonSize{0, 0, 120, 44};
/// The built-in font's letters are 8 pixels square, which is too small to read at once.
constexpr int kBuiltInScale = 2;
constexpr int kBuiltInAdvance = FONT_CHARACTER_SIZE * kBuiltInScale;
constexpr SDL_Color kBackground{38, 22, 58, 255};
constexpr SDL_Color kInk{246, 240, 250, 255};
constexpr SDL_Color kButton{226, 72, 132, 255};
constexpr int kEventWaitMilliseconds = 200;

void print(std::string_view title, std::string_view message) noexcept {
    try {
        // Formatting can allocate and so throw, which would end the program inside a noexcept
        // function if it were not caught here.
        const std::string line = fmt::format("{}: {}\n", title, message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
    }
}

/// The installed font that has the most of the characters of `text`, or none.
std::optional<std::pair<std::string, int>> fontFileFor(std::string_view text) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"));
    if (!wanted)
        return std::nullopt;
    FcCharSet* characters = FcCharSetCreate();
    const auto* next = reinterpret_cast<const FcChar8*>(text.data());
    // Decodes one character at a time. Malformed UTF-8 ends the loop, and the characters before it
    // still guide the choice of font.
    for (auto left = static_cast<int>(text.size()); left > 0;) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(next, &character, left);
        if (length <= 0)
            break;
        FcCharSetAddChar(characters, character);
        next += length;
        left -= length;
    }
    FcPatternAddCharSet(wanted, FC_CHARSET, characters);
    // The pattern keeps its own hold on the set, so ours can be released at once.
    FcCharSetDestroy(characters);
    // Fontconfig requires both substitutions before a match. They apply the user's configuration
    // and fill in what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!found)
        return std::nullopt;
    FcChar8* file = nullptr;
    int index = 0;
    std::optional<std::pair<std::string, int>> font;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // The file name belongs to the found pattern, so it is copied before the pattern is
        // destroyed. The index picks a face within a font collection and stays 0 if none is given.
        font.emplace(reinterpret_cast<const char*>(file), index);
    }
    FcPatternDestroy(found);
    return font;
}

/// Splits text into lines of at most `width` characters, at spaces where it can.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            for (; word.size() > width; word.erase(0, width))
                lines.emplace_back(word, 0, width);
            // The 1 is the joining space. With a width of 10, "hello" and "world" need 11, so the
            // second word starts a new line.
            if (!line.empty() && line.size() + 1 + word.size() > width)
                lines.push_back(std::exchange(line, {}));
            if (!line.empty())
                line += ' ';
            line += word;
        }
        // Added even when empty, so a blank line in the message stays blank.
        lines.push_back(line);
    }
    return lines;
}

/// The message as the player reads it, in a font that is installed or else in the one built into SDL.
class MessageText {
public:
    MessageText(const std::string& title, const std::string& message) : m_title(title), m_message(message) {
        if (TTF_Init() != 0)
            return;
        m_isTtfRunning = true;
        // Title and message are searched together, since one font draws both.
        if (const auto file = fontFileFor(title + message)) {
            m_font = TTF_OpenFontIndex(file->first.c_str(), kFontSize, file->second);
            // A font without even a plain Latin letter is dropped, which leaves the pointer null
            // and sends prepare to the built-in font.
            if (m_font && !TTF_GlyphIsProvided32(m_font, 'A'))
                closeFont();
        }
    }
    MessageText(const MessageText&) = delete;
    MessageText& operator=(const MessageText&) = delete;

    ~MessageText() {
        // The font must be closed while SDL_ttf is still running.
        closeFont();
        if (m_isTtfRunning)
            TTF_Quit();
    }

    /// Makes what is drawn for `renderer`, and returns its height.
    int prepare(SDL_Renderer& renderer) {
        if (m_font) {
            TTF_SetFontStyle(m_font, TTF_STYLE_BOLD);
            m_titleImage = image(renderer, m_title);
            TTF_SetFontStyle(m_font, TTF_STYLE_NORMAL);
            m_messageImage = image(renderer, m_message);
            m_okImage = image(renderer, "OK");
        }
        // All three images or none: if one could not be made, everything is drawn in the built-in
        // font. The test in draw must stay the same as this one.
        if (m_titleImage && m_messageImage && m_okImage)
            return height(*m_titleImage) + kLineGap + height(*m_messageImage);
        // The width is counted in letters here: 584 pixels at 16 a letter give 36.
        m_lines = wrapped(m_message, kTextWidth / kBuiltInAdvance);
        // The extra row is the title. Three message lines make four rows of 26 pixels, 104 in all.
        return static_cast<int>(1 + m_lines.size()) * (kBuiltInAdvance + kLineGap);
    }

    void draw(SDL_Renderer& renderer, const SDL_Rect& button) const {
        if (m_titleImage && m_messageImage && m_okImage) {
            const int titleHeight = height(*m_titleImage);
            drawImage(renderer, *m_titleImage, kMargin, kMargin);
            drawImage(renderer, *m_messageImage, kMargin, kMargin + titleHeight + kLineGap);
            drawCentred(renderer, *m_okImage, button);
            return;
        }
        // The scale enlarges positions as well as letters, so drawLine halves them: a margin of 28
        // is passed as 14 and lands on 28 again.
        SDL_RenderSetScale(&renderer, kBuiltInScale, kBuiltInScale);
        const auto drawLine = [&](const std::string& line, int x, int y) {
            SDLTest_DrawString(&renderer, x / kBuiltInScale, y / kBuiltInScale, line.c_str());
        };
        drawLine(m_title, kMargin, kMargin);
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            drawLine(m_lines[i], kMargin, kMargin + static_cast<int>(i + 1) * (kBuiltInAdvance + kLineGap));
        // The label is two letters, 32 pixels wide, so it starts 44 pixels into the button's 120.
        drawLine("OK", button.x + (button.w - 2 * kBuiltInAdvance) / 2, button.y + (button.h - kBuiltInAdvance) / 2);
        // The next pass fills the button in unscaled pixels, so the scale must not linger.
        SDL_RenderSetScale(&renderer, 1, 1);
    }

private:
    SdlPtr<SDL_Texture> image(SDL_Renderer& renderer, const std::string& text) const {
        const SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(m_font, text.c_str(), kInk, kTextWidth));
        // A failed rendering gives a null image, which prepare takes as the sign to fall back.
        return SdlPtr<SDL_Texture>(surface ? SDL_CreateTextureFromSurface(&renderer, surface.get()) : nullptr);
    }

    static int height(SDL_Texture& texture) {
        int result = 0;
        SDL_QueryTexture(&texture, nullptr, nullptr, nullptr, &result);
        return result;
    }

    static void drawImage(SDL_Renderer& renderer, SDL_Texture& texture, int x, int y) {
        SDL_Rect place{x, y, 0, 0};
        SDL_QueryTexture(&texture, nullptr, nullptr, &place.w, &place.h);
        SDL_RenderCopy(&renderer, &texture, nullptr, &place);
    }

    static void drawCentred(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& box) {
        int width = 0;
        int textHeight = 0;
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &textHeight);
        drawImage(renderer, texture, box.x + (box.w - width) / 2, box.y + (box.h - textHeight) / 2);
    }

    void closeFont() {
        // Leaves the pointer null, so the destructor finds nothing to close after the constructor
        // has dropped a font.
        if (m_font)
            TTF_CloseFont(std::exchange(m_font, nullptr));
    }

    std::string m_title;
    std::string m_message;
    bool m_isTtfRunning = false;
    TTF_Font* m_font = nullptr;
    SdlPtr<SDL_Texture> m_titleImage;
    SdlPtr<SDL_Texture> m_messageImage;
    SdlPtr<SDL_Texture> m_okImage;
    std::vector<std::string> m_lines;
};

void setColour(SDL_Renderer& renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
}

bool isInside(const SDL_Rect& box, int x, int y) {
    const SDL_Point point{x, y};
    // The right and bottom edges lie outside: a button 120 wide takes offsets 0 to 119.
    return SDL_PointInRect(&point, &box) == SDL_TRUE;
}

/// Whether the event dismisses the box: closing it, Enter, Escape or a click on OK.
bool dismisses(const SDL_Event& event, const SDL_Rect& button) {
    switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }
    // Any mouse button counts, on its release, and only the place of the release matters.
    case SDL_MOUSEBUTTONUP: return isInside(button, event.button.x, event.button.y);
    default: return false;
    }
}

/// A driver that draws off screen shows no one the box, which would then wait for ever.
bool isSeen(const char* videoDriver) {
    return videoDriver && std::string_view(videoDriver) != "offscreen" && std::string_view(videoDriver) != "dummy";
}

bool showWindow(const std::string& title, const std::string& message) {
    const SdlSubsystem video(SdlSubsystem::Kind::Video);
    if (!video.isRunning() || !isSeen(SDL_GetCurrentVideoDriver()))
        return false;
    MessageText text(title, message);
    // Created hidden and with a provisional height, because the text can be measured only once
    // there is a renderer.
    const SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                     kWidth, kWidth / 2, SDL_WINDOW_HIDDEN));
    if (!window)
        return false;
    const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer)
        return false;

    const int textHeight = text.prepare(*renderer);
    SDL_Rect button = kButtonSize;
    button.x = kWidth - kMargin - button.w;
    // With 104 pixels of text the button's top is at 28 + 104 + 28 = 160, and the window becomes
    // 160 + 44 + 28 = 232 high.
    button.y = kMargin + textHeight + kMargin;
    SDL_SetWindowSize(window.get(), kWidth, button.y + button.h + kMargin);
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());

    for (bool isDismissed = false; !isDismissed;) {
        setColour(*renderer, kBackground);
        SDL_RenderClear(renderer.get());
        setColour(*renderer, kButton);
        SDL_RenderFillRect(renderer.get(), &button);
        // The built-in font draws in the renderer's current colour. The images already carry
        // theirs.
        setColour(*renderer, kInk);
        text.draw(*renderer, button);
        SDL_RenderPresent(renderer.get());
        // Takes events until one dismisses the box or 200 ms pass without any, and then the outer
        // loop draws again, which restores a window that lost its contents.
        for (SDL_Event event; !isDismissed && SDL_WaitEventTimeout(&event, kEventWaitMilliseconds);)
            isDismissed = dismisses(event, button);
    }
    // Frees the letter images that SDL's built-in font keeps, while their renderer still exists.
    SDLTest_CleanupTextDrawing();
    return true;
}

} // namespace

bool showFatalMessageWindow(std::string_view title, std::string_view message) noexcept {
    try {
        // SDL needs text that ends in a null character, which a string_view does not promise,
        // hence the copies.
        return showWindow(std::string(title), std::string(message));
    } catch (...) {
        return false;
    }
}

void showFatalMessage(std::string_view title, std::string_view message) noexcept {
    // Printed before any box, so the message is out even if no box can be shown or one waits for
    // long.
    print(title, message);
    if (const char* noDialogs = SDL_getenv("GLIMMERSTEP_NO_DIALOGS"); noDialogs && *noDialogs)
        return;
    try {
        // SDL's box needs the X server's own fonts, or else a program of the desktop's, and either may be missing.
        const std::string titleText(title);
        const std::string messageText(message);
        // Waits until the box is dismissed and returns 0 if it was shown, so the second window
        // appears only after a failure.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), messageText.c_str(), nullptr) != 0)
            showWindow(titleText, messageText);
    } catch (...) {
    }
}

} // namespace Engine
