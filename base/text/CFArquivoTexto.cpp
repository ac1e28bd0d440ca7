#include "base/text/CFArquivoTexto.h"

#include "base/text/Texto.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

bool CCFArquivoTexto::LeArquivo(std::string_view path) {
    constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";
    m_linhas.clear();
    m_nome = path.substr(path.find_last_of(platform::kSeparators) + 1);

    std::string conteudo;
    if (!platform::Attempt([&] { conteudo = platform::ReadFile(path); }))
        return false;
    if (conteudo.starts_with(kMarcaUtf8))
        conteudo = Cp1252::FromUtf8(std::string_view(conteudo).substr(kMarcaUtf8.size()));

    const size_t fimDasLinhas = conteudo.rfind('\n') + 1;  // 0 when no line is ended
    m_linhas = SeparaLinhas(std::string_view(conteudo).substr(0, fimDasLinhas));
    if (std::string ultima = Apara(conteudo.substr(fimDasLinhas)); !ultima.empty())
        m_linhas.push_back(std::move(ultima));
    return true;
}
