#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text file read whole into lines, which end in CR LF or LF. A file that begins with the UTF-8 mark is converted.
class CCFArquivoTexto {
public:
    // False, leaving no lines, when the file can't be read. What follows the last line end is trimmed, and is a line
    // only when something is left.
    bool LeArquivo(std::string_view path);

    const std::vector<std::string>& GetLinhas() const { return m_linhas; }

    // The name of the last file asked for, without its folder.
    const std::string& GetFileName() const { return m_nome; }

private:
    std::string m_nome;
    std::vector<std::string> m_linhas;
};
