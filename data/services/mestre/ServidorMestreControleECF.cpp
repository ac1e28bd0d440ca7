#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsOperacao.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/ContadoresECF.h"
#include "data/services/mestre/ServidorMestre.h"

namespace {

// As far as the field can hold it.
template <size_t N>
bool MesmoSerial(const char (&gravado)[N], std::string_view numeroSerial) {
    return IgualSemCaixa(VeCampo(gravado).substr(0, N - 1), numeroSerial.substr(0, N - 1));
}

HRESULT ProcuraControle(CCFArqBufferMestre& tabela, std::string_view numeroSerial, uint32_t& posicao,
                        REG_CF_CTRL_EMISSOR_ECF& controle) {
    const auto doSerial = [&](const auto& lido) { return MesmoSerial(lido.szNumeroSerial, numeroSerial); };
    return tabela.controlesECF.Procura(doSerial, posicao, controle);
}

// A control record that was found has a few fields changed in place; one that was not is new.
HRESULT GravaControle(CCFArqBufferMestre& tabela, uint32_t& posicao, const REG_CF_CTRL_EMISSOR_ECF& lido,
                      const REG_CF_CTRL_EMISSOR_ECF& controle) {
    return posicao == 0 ? tabela.controlesECF.Grava(posicao, controle)
                        : tabela.controlesECF.RegravaAlterado(posicao, lido, controle);
}

// The entry is the same whether or not the server has received it since.
REG_CF_LOG_COO SemMarcas(REG_CF_LOG_COO reg) {
    reg.cIntegradoBaseCentral = 0;
    std::ranges::fill(reg.szMD5, 0);
    return reg;
}

bool PassaNoFiltro(const REG_CF_LOG_COO& reg, const _REG_CF_FILTRO_LOG_COOPS& filtro) {
    const std::string_view numeroSerial = VeCampo(filtro.szNumeroSerial);
    return (numeroSerial.empty() || MesmoSerial(reg.szNumeroSerial, numeroSerial)) &&
           (filtro.usTipoOperacao == 0 || filtro.usTipoOperacao == reg.usTipoOperacao) &&
           (!filtro.cApenasBaseLocal || !reg.cIntegradoBaseCentral) && filtro.ulCOOInicio <= reg.ulNumeroCOO &&
           (filtro.ulCOOFinal == 0 || reg.ulNumeroCOO <= filtro.ulCOOFinal) && TemSeloValido(reg);
}

}  // namespace

// All zeros when the printer has none.
HRESULT CServidorMestre::LeControle(std::string_view numeroSerial, REG_CF_CTRL_EMISSOR_ECF& controle) const {
    controle = {};
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    uint32_t posicao = 0;
    return ProcuraControle(tabela, numeroSerial, posicao, controle);
}

// What the caller hands in to be filled is emptied first: a printer without an entry, an entry that lost its seal and a
// read that fails all leave it empty, never with an earlier printer's figures.
HRESULT CServidorMestre::LeControleECF(std::string_view numeroSerial, _REG_CF_CTRL_EMISSOR_ECFPS* entrada) {
    *entrada = {};
    REG_CF_CTRL_EMISSOR_ECF controle;
    CF_RETORNA_SE_FALHA(LeControle(numeroSerial, controle));
    if (controle.ulPosicaoUltimoLogCOO == 0)
        return S_OK;
    return LeLogCOO(controle.ulDataUltimoLogCOO, controle.ulPosicaoUltimoLogCOO, entrada);
}

HRESULT CServidorMestre::LeLogCOO(uint32_t data, uint32_t posicao, _REG_CF_CTRL_EMISSOR_ECFPS* entrada) const {
    *entrada = {};
    CCFArqBufferCOO tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    // The day of a control record whose log file is gone is not made again, empty, by reading it.
    CF_RETORNA_SE_FALHA(AbreExistente(tabela, data, posicao, ModoArquivo::Leitura));
    REG_CF_LOG_COO reg;
    CF_RETORNA_SE_FALHA(tabela.log.Le(posicao, reg));
    if (TemSeloValido(reg))
        RegToPs(posicao, reg, entrada);
    return S_OK;
}

HRESULT CServidorMestre::GravaControleECF(std::string_view numeroSerial, const _REG_CF_CTRL_EMISSOR_ECFPS& entrada) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaControleECF"));
    // The entry, the control record that names it and a branch's first day stand together, with the identity of the
    // call that wrote them, so that the call sent again to a host started since is answered instead of refused.
    CF_RETORNA_SE_FALHA(
        GravaEmOperacao(tabela, CF_MARCA_MESTRE, [&] { return GravaOperacao(tabela, numeroSerial, entrada); }));
    return tabela.Conclui();
}

HRESULT CServidorMestre::GravaListaControleECF(std::span<const _REG_CF_CTRL_EMISSOR_ECFPS> entradas,
                                               std::span<uint8_t> aceitas) {
    // A list that a caller uses again must mark only what this call took.
    std::ranges::fill(aceitas, 0);
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaListaControleECF"));
    std::map<std::string, uint32_t> vistas;  // the entries of the batch so far, by their bytes
    return GravaLote(entradas.size(), CF_MARCA_MESTRE, {&tabela}, [&](size_t i) {
        REG_CF_LOG_COO reg;
        PsToReg(entradas[i], GetBaseLocal(), &reg);
        reg = SemMarcas(reg);
        uint32_t& iguaisAntes = vistas[std::string(reinterpret_cast<const char*>(&reg), sizeof reg)];
        // Each entry is one operation, as a single one is: the first keeps the identity of the call.
        CF_RETORNA_SE_FALHA(GravaEmOperacao(tabela, CF_MARCA_MESTRE, [&] {
            return GravaOperacao(tabela, VeCampo(entradas[i].szNumeroSerial), entradas[i], iguaisAntes++);
        }));
        aceitas[i] = 1;
        return S_OK;
    });
}

// The table holds the master lock. The log's is taken inside it, and never the other way round.
HRESULT CServidorMestre::GravaOperacao(CCFArqBufferMestre& tabela, std::string_view numeroSerial,
                                       const _REG_CF_CTRL_EMISSOR_ECFPS& entrada, std::optional<uint32_t> iguaisAntes) {
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Gravacao));
    // The printer of an opening of the day is read before anything is written: when it cannot be read the entry fails
    // whole, and the terminal's next batch, which sends it again, does not add a second copy to the log.
    const bool registraInicio = !GetBaseLocal() && entrada.usTipoOperacao == TipoOperacao::AberturaDia;
    CCFDadosEmissorECF emissor;
    if (registraInicio)
        CF_RETORNA_SE_FALHA(GetConexoes()->LeEmissorECFFromSerial(numeroSerial, &emissor, LeituraCadastro::Cabecalho));
    uint32_t posicao = 0;
    REG_CF_CTRL_EMISSOR_ECF controle;
    CF_RETORNA_SE_FALHA(ProcuraControle(tabela, numeroSerial, posicao, controle));
    const REG_CF_CTRL_EMISSOR_ECF lido = controle;
    CF_RETORNA_SE_FALHA(GravaLogCOO(entrada, controle, iguaisAntes));
    CF_RETORNA_SE_FALHA(GravaControle(tabela, posicao, lido, controle));
    if (!registraInicio)
        return S_OK;
    return RegistraInicioOperacao(tabela, emissor.GetPonteiroFilial(), numeroSerial, entrada.ulDataMovimentacao);
}

// Appends the entry and points the control record at it. The log and the control record are two files: an attempt that
// failed or was killed after its entry reached the log but before the control record named it is sent again, and then
// the entry that it left is taken as this one's instead of logged twice. It lies after the entry that the control
// record names (or is that one, when only the answer was lost), or anywhere in a day that the control record does not
// name yet.
HRESULT CServidorMestre::GravaLogCOO(const _REG_CF_CTRL_EMISSOR_ECFPS& entrada, REG_CF_CTRL_EMISSOR_ECF& controle,
                                     std::optional<uint32_t> iguaisAntes) const {
    CCFArqBufferCOO tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(
        AbreParaGravar(tabela, entrada.ulDataMovimentacao, CF_MARCA_CUPOM, "CServidorMestre::GravaLogCOO"));
    REG_CF_LOG_COO reg;
    PsToReg(entrada, GetBaseLocal(), &reg);
    uint32_t posicao = 0;
    REG_CF_LOG_COO deixado;
    CF_RETORNA_SE_FALHA(ProcuraDeixado(tabela.log, controle, reg, iguaisAntes, posicao, deixado));
    // The same bytes written again, so that the coming sync covers an entry whose own sync may have failed.
    CF_RETORNA_SE_FALHA(posicao != 0 ? tabela.log.GravaRegistro(posicao, &deixado) : tabela.log.Grava(posicao, reg));
    controle.ulDataUltimoLogCOO = reg.ulDataMovimentacao;
    controle.ulPosicaoUltimoLogCOO = posicao;
    CopiaCampo(controle.szNumeroSerial, reg.szNumeroSerial);
    return tabela.Conclui();
}

// Appends nothing for an entry that an earlier attempt left. A single entry is that one when the log holds its bytes
// from the entry that the control record names on. A batch that was stored whole and then sent again, because its
// answer was lost or its terminal was killed before it marked the entries, repeats entries that the control record has
// passed, and a terminal may log the same bytes twice: the k-th of a batch's entries of the same bytes is the k-th of
// them in the day, looked for in the whole day when it does not come after the entry that the control record names, or
// has equals before it. A new entry comes after it, so that costs a scan only to such a batch and to the copies of an
// entry that some operations log under another kind.
HRESULT CServidorMestre::ProcuraDeixado(CCFArqRegistros<REG_CF_LOG_COO>& log, const REG_CF_CTRL_EMISSOR_ECF& controle,
                                        const REG_CF_LOG_COO& reg, std::optional<uint32_t> iguaisAntes,
                                        uint32_t& posicao, REG_CF_LOG_COO& deixado) {
    posicao = 0;
    const REG_CF_LOG_COO procurado = SemMarcas(reg);
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(log.Conta(quantidade));
    // The `pular`+1-th record of the same bytes from `primeira` on.
    const auto procura = [&](uint32_t primeira, uint32_t pular) {
        if (primeira > quantidade)
            return S_OK;
        return log.PercorreLista(primeira, quantidade - primeira + 1, [&](uint32_t atual, const REG_CF_LOG_COO& lido) {
            const REG_CF_LOG_COO comparado = SemMarcas(lido);
            if (!TemSeloValido(lido) || std::memcmp(&comparado, &procurado, sizeof procurado) != 0 || pular-- > 0)
                return S_OK;
            posicao = atual;
            deixado = lido;
            return kInterrompe;
        });
    };
    const bool diaDoControle = controle.ulDataUltimoLogCOO == reg.ulDataMovimentacao;
    const uint32_t ultimoDoControle = diaDoControle ? controle.ulPosicaoUltimoLogCOO : 0;
    bool depoisDoControle = true;
    if (iguaisAntes && ultimoDoControle != 0 && ultimoDoControle <= quantidade) {
        REG_CF_LOG_COO ultimo;
        CF_RETORNA_SE_FALHA(log.Le(ultimoDoControle, ultimo));
        depoisDoControle =
            !TemSeloValido(ultimo) || ContadorPosterior(ContadorECF::COO, reg.ulNumeroCOO, ultimo.ulNumeroCOO);
    }
    if (!iguaisAntes || (*iguaisAntes == 0 && depoisDoControle))
        return procura(std::max(ultimoDoControle, 1u), 0);
    return procura(1, *iguaisAntes);
}

// A branch starts to operate on the day when one of its printers is first opened.
HRESULT CServidorMestre::RegistraInicioOperacao(CCFArqBufferMestre& tabela, uint32_t ponteiroFilial,
                                                std::string_view numeroSerial, uint32_t data) {
    uint32_t posicao = 0;
    REG_CF_MESTRE_FILIAL filial;
    const auto doEmissor = [&](const auto& lida) { return lida.ulPonteiroFilial == ponteiroFilial; };
    CF_RETORNA_SE_FALHA(tabela.filiais.Procura(doEmissor, posicao, filial));
    if (filial.ulDataInicioOperacaoECF != 0)
        return S_OK;
    const REG_CF_MESTRE_FILIAL lida = filial;
    // A branch whose settings were never saved gets its record here, with the defaults that a read of them gives,
    // since reads store nothing. One that the registers cannot give is left without it, as the entry must stand.
    if (posicao == 0) {
        if (const HRESULT hr = InicializaConfiguracaoPAF(ponteiroFilial, true, filial); Failed(hr)) {
            GravaTrace("Filial %u sem configurações: início de operação não registrado (0x%08X)", ponteiroFilial, hr);
            return S_OK;
        }
    }

    _REG_CF_FILTRO_LOG_COOPS filtro{.usTipoOperacao = TipoOperacao::AberturaDia, .cOrdemGravacao = 1};
    GravaCampo(filtro.szNumeroSerial, numeroSerial);
    CCFDono<_REG_CF_LISTA_CTRL_EMISSOR_ECFPS> aberturas;
    CF_RETORNA_SE_FALHA(BuscaLogCOO(filtro, &aberturas));
    filial.ulDataInicioOperacaoECF = aberturas.ulQuantidade != 0 ? aberturas.pLista[0].ulDataMovimentacao : data;
    return posicao == 0 ? tabela.filiais.Grava(posicao, filial) : tabela.filiais.RegravaAlterado(posicao, lida, filial);
}

HRESULT CServidorMestre::SetIntegracaoBaseServidor(std::span<const _REG_CF_CTRL_EMISSOR_ECFPS> entradas) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferCOO tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_CUPOM, "CServidorMestre::SetIntegracaoBaseServidor"));
    for (const _REG_CF_CTRL_EMISSOR_ECFPS& entrada : entradas) {
        if (!entrada.cIntegradoBaseCentral)
            continue;
        CF_RETORNA_SE_FALHA(
            AbreExistente(tabela, entrada.ulDataMovimentacao, entrada.ulPosicao, ModoArquivo::Gravacao));
        REG_CF_LOG_COO reg;
        CF_RETORNA_SE_FALHA(tabela.log.Le(entrada.ulPosicao, reg));
        // Sealing a broken record again would vouch for whatever changed it; it stays as it is, and reads as absent.
        if (!TemSeloValido(reg))
            continue;
        reg.cIntegradoBaseCentral = 1;
        CF_RETORNA_SE_FALHA(tabela.log.Regrava(entrada.ulPosicao, reg));
    }
    return tabela.Conclui();
}

HRESULT CServidorMestre::BuscaLogCOO(const _REG_CF_FILTRO_LOG_COOPS& filtro, _REG_CF_LISTA_CTRL_EMISSOR_ECFPS* lista) {
    // A failure gives the caller no list, also where it handed in one of an earlier call.
    *lista = {};
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    uint32_t inicio = filtro.ulDataInicio, fim = filtro.ulDataFinal;
    if (filtro.ucUsaDataUltimoLog) {
        // Without a control record that can be read, every day is searched.
        REG_CF_CTRL_EMISSOR_ECF controle;
        inicio = fim =
            Succeeded(LeControle(VeCampo(filtro.szNumeroSerial), controle)) ? controle.ulDataUltimoLogCOO : 0;
    }
    CCFArqBufferCOO tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(tabela.ListaPeriodos(dias, inicio != 0 ? inicio : kPrimeiroDia, fim != 0 ? fim : kSemFim));

    std::vector<_REG_CF_CTRL_EMISSOR_ECFPS> entradas;
    for (const uint32_t dia : dias) {
        CF_RETORNA_SE_FALHA(AbreParaLer(tabela, dia));
        CF_RETORNA_SE_FALHA(tabela.log.Percorre([&](uint32_t posicao, const REG_CF_LOG_COO& reg) {
            if (PassaNoFiltro(reg, filtro))
                RegToPs(posicao, reg, &entradas.emplace_back());
        }));
    }
    if (!filtro.cOrdemGravacao)
        std::ranges::reverse(entradas);
    DefineLista(*lista, &_REG_CF_LISTA_CTRL_EMISSOR_ECFPS::pLista, entradas);
    return S_OK;
}

HRESULT CServidorMestre::LeCRZEnvioFisco(std::string_view numeroSerial, uint32_t* crz) {
    *crz = 0;
    REG_CF_CTRL_EMISSOR_ECF controle;
    CF_RETORNA_SE_FALHA(LeControle(numeroSerial, controle));
    *crz = controle.ulCRZEnvioFisco;
    return S_OK;
}

HRESULT CServidorMestre::AtualizaCRZEnvioFisco(std::string_view numeroSerial, uint32_t crz, bool ignorarAnterior) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::AtualizaCRZEnvioFisco"));
    uint32_t posicao = 0;
    REG_CF_CTRL_EMISSOR_ECF controle;
    CF_RETORNA_SE_FALHA(ProcuraControle(tabela, numeroSerial, posicao, controle));
    const REG_CF_CTRL_EMISSOR_ECF lido = controle;
    if (posicao == 0)
        GravaCampo(controle.szNumeroSerial, numeroSerial);
    if (ignorarAnterior || CRZPosterior(crz, controle.ulCRZEnvioFisco)) {
        controle.ulCRZEnvioFisco = crz;
        CF_RETORNA_SE_FALHA(GravaControle(tabela, posicao, lido, controle));
    }
    return tabela.Conclui();
}
