// brevanto-editor.com, the console companion of the GUI program brevanto-editor.exe beside it.
// cmd and PowerShell pick a .com before an .exe of the same name, so "brevanto-editor --dump F
// > f.json" comes here: the editor runs with this console's standard handles, and its exit
// status becomes ours once it ends. Without an option the window starts and we return at
// once, as typing the GUI program's name would. Only Windows itself, so it stays small.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

// The command line after the program's name, as the system's rules for that first argument
// find its end: up to the closing quote when it starts with one, else up to a blank.
const wchar_t* ohneProgrammname(const wchar_t* zeile)
{
    if (*zeile == L'"') {
        ++zeile;
        while (*zeile && *zeile != L'"')
            ++zeile;
        if (*zeile) ++zeile;
    } else {
        while (*zeile && *zeile != L' ' && *zeile != L'\t')
            ++zeile;
    }
    while (*zeile == L' ' || *zeile == L'\t')
        ++zeile;
    return zeile;
}

// Whether an argument starts with "-", as all of the editor's options do. A file name that
// does is still opened, only then this console waits for the window.
bool mitOption()
{
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (!argumente) return false;
    bool option = false;
    for (int i = 1; i < anzahl; ++i)
        option = option || argumente[i][0] == L'-';
    LocalFree(argumente);
    return option;
}

std::wstring editorpfad()
{
    std::wstring pfad(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(nullptr, pfad.data(), DWORD(pfad.size()));
        if (laenge == 0) return {};
        if (laenge < pfad.size()) {
            pfad.resize(laenge);
            break;
        }
        pfad.resize(pfad.size() * 2);
    }
    const std::size_t punkt = pfad.find_last_of(L'.');
    const std::size_t trenner = pfad.find_last_of(L"\\/");
    if (punkt != std::wstring::npos && (trenner == std::wstring::npos || punkt > trenner))
        pfad.resize(punkt);
    return pfad + L".exe";
}

// Our own one message, in the editor's way: wide characters to a console, UTF-8 to a file or
// pipe, so a path in any script reads right in either.
void melden(const std::wstring& text)
{
    DWORD geschrieben = 0;
    const HANDLE fehler = GetStdHandle(STD_ERROR_HANDLE);
    const std::wstring zeile = text + L"\n";
    DWORD modus = 0;
    if (GetConsoleMode(fehler, &modus)) {
        WriteConsoleW(fehler, zeile.data(), DWORD(zeile.size()), &geschrieben, nullptr);
        return;
    }
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, zeile.data(), int(zeile.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(std::size_t(laenge > 0 ? laenge : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, zeile.data(), int(zeile.size()), bytes.data(), laenge, nullptr,
                        nullptr);
    WriteFile(fehler, bytes.data(), DWORD(bytes.size()), &geschrieben, nullptr);
}

} // namespace

int main()
{
    const std::wstring editor = editorpfad();
    const wchar_t* rest = ohneProgrammname(GetCommandLineW());
    std::wstring zeile = L"\"" + editor + L"\"";
    if (*rest) zeile += std::wstring(L" ") + rest;
    const bool warten = mitOption();

    STARTUPINFOW start{};
    start.cb = sizeof(start);
    if (warten) {
        // The editor writes to what we were given: the console, or the file or pipe the caller
        // redirected us to.
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        for (HANDLE griff : {start.hStdInput, start.hStdOutput, start.hStdError})
            SetHandleInformation(griff, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    PROCESS_INFORMATION lauf{};
    if (!CreateProcessW(editor.c_str(), zeile.data(), nullptr, nullptr, warten, 0, nullptr, nullptr,
                        &start, &lauf)) {
        melden(L"brevanto-editor: cannot start " + editor);
        return 1;
    }
    CloseHandle(lauf.hThread);
    DWORD status = 0;
    if (warten) {
        // Ctrl+C reaches the editor, which shares this console; we wait for its status.
        SetConsoleCtrlHandler(nullptr, TRUE);
        WaitForSingleObject(lauf.hProcess, INFINITE);
        GetExitCodeProcess(lauf.hProcess, &status);
    }
    CloseHandle(lauf.hProcess);
    return int(status);
}
