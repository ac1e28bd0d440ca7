/*
 * Turns the program's arguments into a LinhaComando in one pass. LeLinhaComando converts each
 * argument to Windows-1252, splits it into flag and value, drops the quotes and lets the flag's
 * case check the value. The first argument that does not fit throws, so no half-filled result is
 * returned; a flag given twice keeps its last value.
 */
#include "programs/zqecf/LinhaComando.h"

#include <stdexcept>

#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "platform/Cp1252.h"

namespace {

// A company's name in a session record.
constexpr size_t kTamanhoEmpresa = 23;

template <class Numero>
Numero LeNumero(char flag, const std::string& valor) {
    // Nine digits at most keep the value to 999999999, which both int32_t and uint32_t hold.
    if (valor.empty() || !TemSoDigitos(valor) || valor.size() > 9)
        throw std::invalid_argument(Formata("o valor de -%c deve ser um número: %s", flag, valor));
    return static_cast<Numero>(InteiroInicial(valor));
}

std::string SemAspas(std::string valor) {
    // Asks for two characters, so that a lone quote is not taken for both ends.
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
        valor = valor.substr(1, valor.size() - 2);
    return valor;
}

}  // namespace

LinhaComando LeLinhaComando(std::span<char* const> argumentos) {
    LinhaComando linha;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string argumento = Cp1252::FromUtf8(argumentos[i]);
        if (argumento.size() < 2 || (argumento[0] != '-' && argumento[0] != '/'))
            throw std::invalid_argument("argumento desconhecido: " + argumento);
        const char flag = Cp1252::ToUpper(argumento[1]);
        std::string valor = argumento.substr(2);
        // The next argument is taken only if it does not look like a flag: in -E -U2 the company
        // stays empty and is refused. A value that starts with a dash or a slash must be joined to
        // its flag.
        if (valor.empty() && i + 1 < argumentos.size() && argumentos[i + 1][0] != '-' && argumentos[i + 1][0] != '/')
            valor = Cp1252::FromUtf8(argumentos[++i]);
        valor = SemAspas(valor);
        switch (flag) {
            case 'E':
                if (valor.empty() || valor.size() > kTamanhoEmpresa)
                    throw std::invalid_argument(
                        Formata("o nome da empresa deve ter de 1 a %u letras", kTamanhoEmpresa));
                linha.empresa = valor;
                break;
            case 'U': linha.usuario = LeNumero<uint32_t>(flag, valor); break;
            case 'L': linha.sessao = LeNumero<int32_t>(flag, valor); break;
            case 'R': linha.usuarioERP = LeNumero<uint32_t>(flag, valor); break;
            case 'C': linha.acesso = valor; break;
            default: throw std::invalid_argument("opção desconhecida: " + argumento);
        }
    }
    return linha;
}
