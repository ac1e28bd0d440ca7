#include "base/dates/CFChaveComposta.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr int kInicioModulo = 4;
constexpr int kInicioPosicao = 14;
constexpr int kBitsChave = 64;
constexpr size_t kDigitosData = 8;
constexpr size_t kDigitosMes = 6;

constexpr int InicioPeriodo(ETipoChave tipo) {
    return tipo == ETipoChave::Data ? 38 : 44;
}

constexpr uint64_t Mascara(int inicio, int fim) {
    return (uint64_t{1} << (fim - inicio)) - 1;
}

constexpr uint32_t Extrai(uint64_t chave, int inicio, int fim) {
    return static_cast<uint32_t>((chave >> inicio) & Mascara(inicio, fim));
}

// 0 unless the whole text, blanks around it aside, is a number. A number too large for 64 bits is too large for its
// field as well, and gives the largest value.
uint64_t LeNumero(std::string_view texto) {
    texto.remove_prefix(std::min(texto.find_first_not_of(' '), texto.size()));
    texto = texto.substr(0, texto.find_last_not_of(' ') + 1);
    uint64_t valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [lido, erro] = std::from_chars(texto.data(), fim, valor);
    if (lido != fim)
        return 0;
    return erro == std::errc::result_out_of_range ? UINT64_MAX : valor;
}

}  // namespace

uint64_t CCFChaveComposta::CreateChaveComposta(ETipoChave tipo, uint16_t modulo, uint64_t periodo, uint64_t posicao) {
    if (periodo == 0 && posicao == 0)
        return 0;
    const int inicioPeriodo = InicioPeriodo(tipo);
    if ((tipo != ETipoChave::Data && tipo != ETipoChave::Mes) || modulo > Mascara(kInicioModulo, kInicioPosicao) ||
        posicao > Mascara(kInicioPosicao, inicioPeriodo) || periodo > Mascara(inicioPeriodo, kBitsChave))
        return kInvalida;
    return static_cast<uint64_t>(tipo) | uint64_t{modulo} << kInicioModulo | posicao << kInicioPosicao |
           periodo << inicioPeriodo;
}

uint64_t CCFChaveComposta::DoCupomFiscal(uint32_t data, uint32_t posicao) {
    return CreateChaveComposta(ETipoChave::Data, ModuloChave::CupomFiscal, data, posicao);
}

uint64_t CCFChaveComposta::DoMapaResumo(uint32_t data, uint32_t posicao) {
    return CreateChaveComposta(ETipoChave::Data, ModuloChave::MapaResumo, data, posicao);
}

uint64_t CCFChaveComposta::DaTrocaOperador(uint32_t data, uint32_t posicao) {
    return CreateChaveComposta(ETipoChave::Data, ModuloChave::TrocaOperador, data, posicao);
}

uint64_t CCFChaveComposta::DaIntegracao(uint32_t anoMes, uint32_t posicao) {
    return CreateChaveComposta(ETipoChave::Mes, ModuloChave::Integracao, anoMes, posicao);
}

uint64_t CCFChaveComposta::DoPVDAV(uint32_t anoMes, uint32_t posicao) {
    return CreateChaveComposta(ETipoChave::Mes, ModuloChave::PVDAV, anoMes, posicao);
}

ETipoChave CCFChaveComposta::GetTipo(uint64_t chave) {
    const auto tipo = static_cast<ETipoChave>(Extrai(chave, 0, kInicioModulo));
    return tipo == ETipoChave::Data || tipo == ETipoChave::Mes ? tipo : ETipoChave::Invalido;
}

uint16_t CCFChaveComposta::GetModulo(uint64_t chave) {
    return static_cast<uint16_t>(Extrai(chave, kInicioModulo, kInicioPosicao));
}

uint32_t CCFChaveComposta::GetPeriodo(uint64_t chave) {
    const ETipoChave tipo = GetTipo(chave);
    return tipo == ETipoChave::Invalido ? 0 : Extrai(chave, InicioPeriodo(tipo), kBitsChave);
}

uint32_t CCFChaveComposta::GetPosicao(uint64_t chave) {
    const ETipoChave tipo = GetTipo(chave);
    return tipo == ETipoChave::Invalido ? 0 : Extrai(chave, kInicioPosicao, InicioPeriodo(tipo));
}

void CCFChaveComposta::GetChaveComposta(uint64_t chave, ETipoChave& tipo, uint16_t& modulo, uint32_t& periodo,
                                        uint32_t& posicao) {
    tipo = GetTipo(chave);
    modulo = GetModulo(chave);
    periodo = GetPeriodo(chave);
    posicao = GetPosicao(chave);
}

bool CCFChaveComposta::EhValida(uint64_t chave) {
    return GetPeriodo(chave) != 0 && GetPosicao(chave) != 0;
}

bool CCFChaveComposta::EhZero(uint64_t chave) {
    return GetPeriodo(chave) == 0 && GetPosicao(chave) == 0;
}

int CCFChaveComposta::ComparaChaveComposta(uint64_t a, uint64_t b) {
    a >>= kInicioPosicao;
    b >>= kInicioPosicao;
    return a < b ? -1 : a > b;
}

std::string CCFChaveComposta::ChaveCompostaToString(uint64_t chave) {
    const ETipoChave tipo = GetTipo(chave);
    if (tipo == ETipoChave::Invalido)
        return {};
    const size_t digitos = tipo == ETipoChave::Data ? kDigitosData : kDigitosMes;
    return fmt::format("{:0{}}-{:06}", GetPeriodo(chave), digitos, GetPosicao(chave));
}

uint64_t CCFChaveComposta::ChaveCompostaFromString(std::string_view texto, uint16_t modulo) {
    const size_t hifen = texto.find('-');
    const std::string_view periodo = hifen == texto.npos ? std::string_view{} : texto.substr(0, hifen);
    const std::string_view posicao = hifen == texto.npos ? texto : texto.substr(hifen + 1);
    const ETipoChave tipo = periodo.size() == kDigitosData  ? ETipoChave::Data
                            : periodo.size() == kDigitosMes ? ETipoChave::Mes
                                                            : ETipoChave::Invalido;
    return CreateChaveComposta(tipo, modulo, LeNumero(periodo), LeNumero(posicao));
}
