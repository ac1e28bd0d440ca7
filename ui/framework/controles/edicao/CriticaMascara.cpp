#include "ui/framework/controles/edicao/CriticaMascara.h"

#include "base/text/Texto.h"

namespace {

constexpr size_t kMaximoDigitos = 19;

struct Documento {
    size_t digitos;  // the last two check the others
    int maiorPeso;
};
constexpr Documento kCPF{11, 11};
constexpr Documento kCNPJ{14, 9};

// Modulo 11, with weights that rise from 2 at the right and start again after the greatest.
char CalculaDigito(std::string_view digitos, int maiorPeso) {
    int soma = 0;
    int peso = 2;
    for (auto digito = digitos.rbegin(); digito != digitos.rend(); ++digito) {
        soma += (*digito - '0') * peso;
        peso = peso == maiorPeso ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

bool Confere(std::string_view texto, Documento documento) {
    const std::string digitos = MantemDigitos(texto);
    const auto confere = [&](size_t posicao) {
        return digitos[posicao] == CalculaDigito(digitos.substr(0, posicao), documento.maiorPeso);
    };
    return digitos.size() >= documento.digitos && digitos.size() <= kMaximoDigitos && confere(documento.digitos - 2) &&
           confere(documento.digitos - 1);
}

}  // namespace

bool CCriticaCPF::CpfOk(std::string_view texto) {
    return Confere(texto, kCPF);
}

bool CCriticaCGC::CgcOk(std::string_view texto) {
    return Confere(texto, kCNPJ);
}
