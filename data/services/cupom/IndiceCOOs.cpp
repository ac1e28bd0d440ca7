#include "data/services/cupom/IndiceCOOs.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "data/files/Catalogo.h"
#include "data/services/cupom/IndiceCupons.h"
#include "platform/FileSystem.h"

namespace IndiceCOOs {
namespace {

using Entrada = REG_CF_INDICE_COO;
using Estado = std::optional<std::pair<uint64_t, platform::Time>>;

// Appends are few between two looks; past this many, they are merged into the sorted run.
constexpr size_t kMaximoRecentes = 1024;

auto Chave(const Entrada& e) {
    return std::tuple(e.ulPonteiroEmissorECF, e.ulNumeroCOO, e.ulDataMovimentacao, e.ulPosicao);
}
bool Menor(const Entrada& a, const Entrada& b) {
    return Chave(a) < Chave(b);
}
bool Iguais(const Entrada& a, const Entrada& b) {
    return Chave(a) == Chave(b);
}

// What the process knows of one index file.
struct Memoria {
    Estado estado;  // of the file, when the entries last covered all of it
    uint32_t registros = 0;
    Entrada ultimo{};  // the file's last record, by which an append is told from a replacement
    std::vector<Entrada> ordenadas;
    std::vector<Entrada> recentes;

    void Adiciona(const Entrada& entrada) {
        recentes.push_back(entrada);
        if (recentes.size() > kMaximoRecentes) {
            std::ranges::sort(recentes, Menor);
            const auto meio = ordenadas.insert(ordenadas.end(), recentes.begin(), recentes.end());
            std::inplace_merge(ordenadas.begin(), meio, ordenadas.end(), Menor);
            recentes.clear();
        }
    }

    // Visits the printer's entries with a COO in [de, ate).
    template <class Visita>
    void Percorre(uint32_t emissorECF, uint32_t de, uint32_t ate, Visita&& visita) const {
        const auto inicio = std::ranges::lower_bound(ordenadas, Entrada{emissorECF, de, 0, 0}, Menor);
        for (auto e = inicio; e != ordenadas.end() && e->ulPonteiroEmissorECF == emissorECF && e->ulNumeroCOO < ate;
             ++e)
            visita(*e);
        for (const Entrada& e : recentes) {
            if (e.ulPonteiroEmissorECF == emissorECF && e.ulNumeroCOO >= de && e.ulNumeroCOO < ate)
                visita(e);
        }
    }
};

std::mutex g_mutex;
std::map<std::string, Memoria> g_memorias;  // by file name

Estado EstadoDe(const std::string& nome) {
    const auto info = platform::GetFileInfo(nome);
    return info ? Estado({info->size, info->modified}) : std::nullopt;
}

bool EhDaImpressora(const REG_CF_CUPOM& reg) {
    return IndiceCupons::SerieDe(reg.cTipoOrigem) == IndiceCupons::Serie::Impressora && reg.ulNumeroCOO != 0;
}

// The entries of every coupon of the folder's day files.
HRESULT LeDias(const CCFArqBuffer& tabela, std::vector<Entrada>& entradas) {
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(CCFArquivos::ListaPeriodos(tabela.GetDiretorio(), Catalogo::CupomCupom, dias));
    for (const uint32_t dia : dias) {
        CCFArqRegistros<REG_CF_CUPOM> cupons;
        const std::string nome = PathDentroDe(tabela.GetDiretorio(), CCFArquivos::MontaNome(Catalogo::CupomCupom, dia));
        CF_RETORNA_SE_FALHA(cupons.Abrir(nome, ModoArquivo::Leitura, Criacao::Nunca));
        CF_RETORNA_SE_FALHA(cupons.Percorre([&](uint32_t posicao, const REG_CF_CUPOM& reg) {
            if (EhDaImpressora(reg))
                entradas.push_back({reg.ulPonteiroEmissorECF, reg.ulNumeroCOO, dia, posicao});
        }));
        CF_RETORNA_SE_FALHA(cupons.Fechar());
    }
    return S_OK;
}

// Builds the file from the day files, for a folder that has never had it whole.
HRESULT Constroi(CCFArqBufferIndiceCOO& indice) {
    std::vector<Entrada> entradas;
    CF_RETORNA_SE_FALHA(LeDias(indice, entradas));
    uint32_t primeira = 0;
    CF_RETORNA_SE_FALHA(indice.entradas.AcrescentaLista(std::move(entradas), primeira));
    return indice.entradas.GravaRegistroZero({.ulDataMovimentacao = CCFDataEx::Hoje().GetData()});
}

HRESULT LeTudo(CCFArqBufferIndiceCOO& indice, Memoria& memoria) {
    memoria = {};
    CF_RETORNA_SE_FALHA(indice.entradas.Percorre([&](uint32_t, const Entrada& e) {
        memoria.ordenadas.push_back(e);
        memoria.ultimo = e;
        ++memoria.registros;
    }));
    std::ranges::sort(memoria.ordenadas, Menor);
    return S_OK;
}

// Reads what another process appended since the memory last covered the file; false when the file was changed in
// some other way, which only a read of the whole tells.
HRESULT LeAcrescimos(CCFArqBufferIndiceCOO& indice, Memoria& memoria, bool& lidos) {
    lidos = false;
    uint32_t registros = 0;
    CF_RETORNA_SE_FALHA(indice.entradas.Conta(registros));
    if (registros < memoria.registros)
        return S_OK;
    if (memoria.registros != 0) {
        Entrada ultimo{};
        CF_RETORNA_SE_FALHA(indice.entradas.Le(memoria.registros, ultimo));
        if (!Iguais(ultimo, memoria.ultimo))
            return S_OK;
    }
    CF_RETORNA_SE_FALHA(indice.entradas.PercorreLista(memoria.registros + 1, registros - memoria.registros,
                                                      [&](uint32_t, const Entrada& e) {
                                                          memoria.Adiciona(e);
                                                          memoria.ultimo = e;
                                                      }));
    memoria.registros = registros;
    lidos = true;
    return S_OK;
}

// The memory of the index file, brought up to what the file holds now. Under g_mutex.
HRESULT Atualiza(CCFArqBufferIndiceCOO& indice, Memoria*& atual) {
    CF_RETORNA_SE_FALHA(indice.AbreArquivo(indice.entradas, ModoArquivo::Gravacao, Criacao::SeFaltar));
    const std::string& nome = indice.entradas.GetNome();
    Memoria& memoria = g_memorias[nome];
    atual = &memoria;
    if (memoria.estado && memoria.estado == EstadoDe(nome))
        return S_OK;
    memoria.estado.reset();

    Entrada cabecalho{};
    CF_RETORNA_SE_FALHA(indice.entradas.LeRegistroZero(cabecalho));
    if (cabecalho.ulDataMovimentacao == 0) {
        CF_RETORNA_SE_FALHA(Constroi(indice));
        CF_RETORNA_SE_FALHA(LeTudo(indice, memoria));
    } else {
        bool acrescimos = false;
        CF_RETORNA_SE_FALHA(LeAcrescimos(indice, memoria, acrescimos));
        if (!acrescimos)
            CF_RETORNA_SE_FALHA(LeTudo(indice, memoria));
    }
    memoria.estado = EstadoDe(nome);
    return S_OK;
}

}  // namespace

HRESULT Procura(CCFArqBufferIndiceCOO& indice, uint32_t emissorECF, uint32_t coo, std::vector<Achado>& achados) {
    achados.clear();
    const std::lock_guard trava(g_mutex);
    Memoria* memoria = nullptr;
    CF_RETORNA_SE_FALHA(Atualiza(indice, memoria));
    memoria->Percorre(emissorECF, coo, coo + 1, [&](const Entrada& e) {
        if (std::ranges::none_of(
                achados, [&](const Achado& a) { return a.dia == e.ulDataMovimentacao && a.posicao == e.ulPosicao; }))
            achados.push_back({e.ulDataMovimentacao, e.ulPosicao, false});
    });
    // The counter came round since a day when, after it, the printer went far from this COO and past its last, as the
    // table of the printer's counters tells them. The entries are sorted by COO: a stretch that comes round is looked
    // up in its two parts.
    const TrechoDoContador longe = TrechoLonge(ContadorECF::COO, coo);
    const TrechoDoContador aposUltimo = TrechoAposUltimo(ContadorECF::COO, coo);
    for (Achado& achado : achados) {
        bool voltou = false, afastou = false;
        const auto depois = [&](bool* visto, const TrechoDoContador& trecho) {
            const auto visita = [&](const Entrada& e) { *visto |= e.ulDataMovimentacao > achado.dia; };
            if (trecho.de <= trecho.ate) {
                memoria->Percorre(emissorECF, trecho.de, trecho.ate + 1, visita);
            } else {
                memoria->Percorre(emissorECF, trecho.de, kUltimoCOO + 1, visita);
                memoria->Percorre(emissorECF, 1, trecho.ate + 1, visita);
            }
        };
        depois(&voltou, aposUltimo);
        depois(&afastou, longe);
        achado.deVoltaAnterior = voltou && afastou;
    }
    return S_OK;
}

HRESULT Acrescenta(CCFArqBufferIndiceCOO& indice, uint32_t emissorECF, uint32_t coo, uint32_t dia, uint32_t posicao) {
    const std::lock_guard trava(g_mutex);
    Memoria* memoria = nullptr;
    CF_RETORNA_SE_FALHA(Atualiza(indice, memoria));
    memoria->estado.reset();
    const Entrada entrada{emissorECF, coo, dia, posicao};
    CF_RETORNA_SE_FALHA(indice.entradas.Acrescenta(entrada));
    memoria->Adiciona(entrada);
    memoria->ultimo = entrada;
    ++memoria->registros;
    memoria->estado = EstadoDe(indice.entradas.GetNome());
    return S_OK;
}

HRESULT LeCupom(const CCFArqBuffer& tabela, uint32_t dia, uint32_t posicao, REG_CF_CUPOM& reg, bool& existe) {
    existe = false;
    const std::string nome = PathDentroDe(tabela.GetDiretorio(), CCFArquivos::MontaNome(Catalogo::CupomCupom, dia));
    const auto info = platform::GetFileInfo(nome);
    if (!info || info->isFolder)
        return S_OK;
    CCFArqRegistros<REG_CF_CUPOM> cupons;
    CF_RETORNA_SE_FALHA(cupons.Abrir(nome, ModoArquivo::Leitura, Criacao::Nunca));
    uint32_t registros = 0;
    CF_RETORNA_SE_FALHA(cupons.Conta(registros));
    if (posicao != 0 && posicao <= registros) {
        CF_RETORNA_SE_FALHA(cupons.Le(posicao, reg));
        existe = true;
    }
    return cupons.Fechar();
}

}  // namespace IndiceCOOs
