/*
 * Builds the XML document of a printer's daily reduction from its summary and the day's coupons,
 * and takes the file through its folders: written unsigned, signed, then moved once sent.
 * SetDadosMapaResumo or SetReducaoSemMapa must come first, since the document, its comparison and
 * the shorter path methods work on the reduction, printer and branch held in the members. File
 * names carry only serial number and CRZ, and the CRZ starts again after a round, so
 * GuardaDaVoltaAnterior sets aside files of the same name that belong to an earlier reduction.
 * LeReducoesDoECF stands apart and finds the first and last CRZ of a printer.
 */
#include "xml/CFGeradorXMLReducaoZFisco.h"

#include <tinyxml.h>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "base/text/Campos.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/MsgArquivos.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/FileSystem.h"

namespace {

// Written into the names and read back by GetDadosOrigemArquivo; with another prefix the files
// already in the folders would no longer be found.
constexpr const char* kPrefixo = "REDUCAO_Z";

// A totaliser that the reduction keeps in a field of its own instead of in a list.
struct TotalizadorGeral {
    uint8_t tipo;
    // A pointer to the getter, so that one loop in ComOsGerais can read a different field for each
    // row.
    CURRENCY (CCFDadosMapaResumo::*valor)() const;
};

// The order of the rows is the order of the elements in the document, as ComOsGerais keeps it.
constexpr TotalizadorGeral kGeraisICMS[] = {
    {TipoTotalizador::IsencaoICMS, &CCFDadosMapaResumo::GetTotalizadorIsencaoICMS},
    {TipoTotalizador::NaoIncidenciaICMS, &CCFDadosMapaResumo::GetTotalizadorNaoIncidenciaICMS},
    {TipoTotalizador::SubstituicaoICMS, &CCFDadosMapaResumo::GetTotalizadorSubstituicaoICMS},
    {TipoTotalizador::DescontoICMS, &CCFDadosMapaResumo::GetTotalizadorDescontoICMS},
    {TipoTotalizador::AcrescimoICMS, &CCFDadosMapaResumo::GetTotalizadorAcrescimoICMS},
    {TipoTotalizador::CancelamentoICMS, &CCFDadosMapaResumo::GetTotalizadorCancelamentoICMS},
};

constexpr TotalizadorGeral kGeraisISSQN[] = {
    {TipoTotalizador::IsencaoISSQN, &CCFDadosMapaResumo::GetTotalizadorIsencaoISSQN},
    {TipoTotalizador::NaoIncidenciaISSQN, &CCFDadosMapaResumo::GetTotalizadorNaoIncidenciaISSQN},
    {TipoTotalizador::SubstituicaoISSQN, &CCFDadosMapaResumo::GetTotalizadorSubstituicaoISSQN},
    {TipoTotalizador::DescontoISSQN, &CCFDadosMapaResumo::GetTotalizadorDescontoISSQN},
    {TipoTotalizador::AcrescimoISSQN, &CCFDadosMapaResumo::GetTotalizadorAcrescimoISSQN},
    {TipoTotalizador::CancelamentoISSQN, &CCFDadosMapaResumo::GetTotalizadorCancelamentoISSQN},
};

constexpr TotalizadorGeral kGeraisNaoFiscais[] = {
    {TipoTotalizador::DescontoNaoFiscal, &CCFDadosMapaResumo::GetTotalizadorDescontoNF},
    {TipoTotalizador::AcrescimoNaoFiscal, &CCFDadosMapaResumo::GetTotalizadorAcrescimoNF},
    {TipoTotalizador::CancelamentoNaoFiscal, &CCFDadosMapaResumo::GetTotalizadorCancelamentoNF},
};

// Puts the general totalisers in front of the listed ones, so that both go through the same code
// afterwards: six rows and a list of three give nine entries. Zero values are still among them;
// AdicionaTotalizadores drops those.
CCFArray<CCFDadosMapaResumoTotalizador> ComOsGerais(const CCFDadosMapaResumo& reducao,
                                                    std::span<const TotalizadorGeral> gerais,
                                                    const CCFArray<CCFDadosMapaResumoTotalizador>& lista) {
    CCFArray<CCFDadosMapaResumoTotalizador> todos;
    for (const auto& [tipo, valor] : gerais) {
        CCFDadosMapaResumoTotalizador geral;
        geral.SetTipo(tipo);
        // A general totaliser occurs once for its type, so its sequence is fixed.
        // GetCodigoTotalizador asks for the code by sequence.
        geral.SetSequencia(1);
        geral.SetValor((reducao.*valor)());
        todos.Adiciona(geral);
    }
    todos.AdicionaLista(lista);
    return todos;
}

// The elements of that name among the children of `pai`, or anywhere below it.
std::vector<const TiXmlElement*> ElementosComNome(const TiXmlElement* pai, const std::string& nome, bool abaixo,
                                                  int profundidade = 0) {
    std::vector<const TiXmlElement*> achados;
    for (const TiXmlElement* filho = pai->FirstChildElement(); filho; filho = filho->NextSiblingElement()) {
        // An element that matches is not searched itself, so one of the same name nested in it is
        // not found. The depth starts at 0 and the descent ends at 8, which bounds the recursion
        // for a file of any shape and reaches nine levels below the first `pai`.
        if (filho->ValueStr() == nome)
            achados.push_back(filho);
        else if (abaixo && profundidade < 8)
            std::ranges::move(ElementosComNome(filho, nome, true, profundidade + 1), std::back_inserter(achados));
    }
    return achados;
}

}  // namespace

// The folder names do not follow the names of the states: an unsigned file, Gerado, lies in
// "Locais/", and "Gerados/" holds the signed ones. A value outside the three gives an empty text,
// which GetDiretorioSituacao and GetDiretorioSituacaoServidor test before they join paths.
std::string CCFGeradorXMLReducaoZFisco::GetPastaSituacao(SituacaoXML situacao) {
    switch (situacao) {
        case SituacaoXML::Gerado: return "Locais/";
        case SituacaoXML::Assinado: return "Gerados/";
        case SituacaoXML::Enviado: return "Enviados/";
    }
    return {};
}

// The company code becomes part of the path, so one that could not be a plain name gives an empty
// path. `local` chooses between the folder of electronic files and the company's own folder.
std::string CCFGeradorXMLReducaoZFisco::GetDiretorio(std::string_view empresa, bool local) {
    if (!EhParteDeNomeSegura(empresa))
        return {};
    return PathDentroDe(local ? GetPathArquivosEletronicos(empresa) : GetPathEmpresa(empresa), "ReducaoZ/");
}

std::string CCFGeradorXMLReducaoZFisco::GetDiretorio() const {
    return GetDiretorio(GetEmpresa(), m_diretorioLocal);
}

std::string CCFGeradorXMLReducaoZFisco::GetDiretorioSituacao(SituacaoXML situacao) const {
    const std::string pasta = GetPastaSituacao(situacao);
    return pasta.empty() ? "" : PathDentroDe(GetDiretorio(), pasta);
}

// Does not look at m_diretorioLocal, as it is static: the answer is the company's own folder even
// while an object works in the local one.
std::string CCFGeradorXMLReducaoZFisco::GetDiretorioSituacaoServidor(std::string_view empresa, SituacaoXML situacao) {
    const std::string pasta = GetPastaSituacao(situacao);
    return pasta.empty() ? "" : PathDentroDe(GetDiretorio(empresa, false), pasta);
}

std::string CCFGeradorXMLReducaoZFisco::GetPathArquivoServidor(std::string_view empresa, std::string_view numeroSerie,
                                                               uint32_t crz, SituacaoXML situacao) {
    return PathDaReducao(GetDiretorioSituacaoServidor(empresa, situacao), kPrefixo, numeroSerie, crz);
}

// Uses the printer and the CRZ held in the members, so the path is that of the reduction set last.
std::string CCFGeradorXMLReducaoZFisco::GetPathArquivo(SituacaoXML situacao) const {
    return GetPathArquivo(m_emissor.GetNumeroSerial(), m_reducao.GetCRZ(), situacao);
}

std::string CCFGeradorXMLReducaoZFisco::GetPathArquivo(std::string_view numeroSerie, uint32_t crz,
                                                       SituacaoXML situacao) const {
    return PathDaReducao(GetDiretorioSituacao(situacao), kPrefixo, numeroSerie, crz);
}

// The reverse of the naming. For "REDUCAO_Z_ABC123_0042.xml", 25 characters long, the start takes
// 10 and the end 9, which leaves 6 for the serial "ABC123"; the digits "0042" give CRZ 42. As both
// ends have fixed lengths, a serial may itself contain an underscore.
bool CCFGeradorXMLReducaoZFisco::GetDadosOrigemArquivo(std::string_view path, std::string* numeroSerie, uint32_t* crz) {
    const std::string inicio = std::string(kPrefixo) + '_';
    constexpr int64_t kTamanhoFim = std::string_view("_0000.xml").size();
    const std::string nome = ExtraiNomeArquivo(path);
    const std::string serie = Meio(nome, std::ssize(inicio), std::ssize(nome) - std::ssize(inicio) - kTamanhoFim);
    const std::string numero = Meio(Direita(nome, kTamanhoFim), 1, 4);
    // Rebuilding the whole name from its parts and comparing it catches a wrong prefix, separator
    // or extension, whatever the case of the letters. The outputs are written only after this
    // test, so a refusal leaves them as they were.
    if (serie.empty() || !EhParteDeNomeSegura(serie) || !TemSoDigitos(numero) ||
        !IgualSemCaixa(nome, inicio + serie + '_' + numero + ".xml"))
        return false;
    *numeroSerie = serie;
    *crz = InteiroInicial(numero);
    return true;
}

// Gives the second half of the key under which CarregaQuantidades files the sales. ICMS and ISSQN
// share the same values because their sales are kept in separate maps. Discounts, surcharges,
// cancellations and non-fiscal totalisers give 0, a key that is never filled, so they get no
// products.
char CCFGeradorXMLReducaoZFisco::GetSituacaoTributariaRDZ(uint8_t tipoTotalizador) {
    switch (tipoTotalizador) {
        case TipoTotalizador::AliquotaICMS:
        case TipoTotalizador::AliquotaISSQN: return SituacaoTributaria::Tributado;
        case TipoTotalizador::IsencaoICMS:
        case TipoTotalizador::IsencaoISSQN: return SituacaoTributaria::Isento;
        case TipoTotalizador::NaoIncidenciaICMS:
        case TipoTotalizador::NaoIncidenciaISSQN: return SituacaoTributaria::NaoTributado;
        case TipoTotalizador::SubstituicaoICMS:
        case TipoTotalizador::SubstituicaoISSQN: return SituacaoTributaria::Substituicao;
        default: return 0;
    }
}

// Only an empty registration becomes "ISENTO"; otherwise the punctuation goes, as "12.345-6"
// becomes "123456".
std::string CCFGeradorXMLReducaoZFisco::GetIE(std::string_view inscricaoEstadual) {
    return inscricaoEstadual.empty() ? "ISENTO" : SomenteNumeros(inscricaoEstadual);
}

// A totaliser without a code still goes into the document with its value, under a fixed text in
// place of the code.
std::string CCFGeradorXMLReducaoZFisco::GetCodigoTotalizador(const CCFDadosMapaResumoTotalizador& totalizador) {
    const std::string codigo = totalizador.Codigo(NumeracaoTotalizador::PelaSequencia);
    return codigo.empty() ? "IDENTIFICAO PENDENTE" : codigo;
}

// Both ends of the range come back set, or both 0 with S_OK when either is unknown. The failures
// return before an end is set, so *reducoes is then empty too.
HRESULT LeReducoesDoECF(CCFAcesso& dados, const CCFDadosEmissorECF& emissor, ReducoesDoECF* reducoes) {
    *reducoes = {};
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosMapaResumo(
        FiltroTodosMapasECF(emissor.GetPonteiroFilial(), emissor.GetPonteiroECF()), &chaves));
    CCFArray<CCFDadosMapaResumo> mapas;
    if (chaves.ulQuantidade != 0) {
        // Only the two ends of the key list are read, however long it is, and the list's order
        // makes them the oldest and the newest. With a single summary both are the same key and
        // two records are still expected, so that mapas[0] and mapas[1] exist whenever mapas is
        // not empty.
        const uint64_t pontas[] = {chaves.pLista[0], chaves.pLista[chaves.ulQuantidade - 1]};
        CF_RETORNA_SE_FALHA(dados.LePonteirosMapaResumo(pontas, &mapas, LeituraMapaResumo::Cabecalho));
        if (mapas.size() != 2)
            return E_FAIL;
    }
    const std::string serial = emissor.GetNumeroSerial();
    // The log up to the day of the first summary, which holds the printer's first entry.
    _REG_CF_FILTRO_LOG_COOPS filtro{.ulDataFinal = mapas.IsEmpty() ? 0 : mapas[0].GetDataMovimentacao(),
                                    .cOrdemGravacao = 1};
    GravaCampo(filtro.szNumeroSerial, serial);
    CCFArray<CCFDadosControleEmissorECF> log;
    CF_RETORNA_SE_FALHA(dados.BuscaLogCOO(filtro, &log));
    // The control record names the printer's last entry, whose CRZ counts a last reduction whose summary is missing. An
    // entry gone, with its day's file or past its end, leaves that to the summaries, as the check reports; a read that
    // failed for any other cause, such as a failing disk or road to the host, leaves the last reduction unknown.
    CCFDadosControleEmissorECF ultima;
    if (const HRESULT lido = log.IsEmpty() ? S_OK : dados.LeControleECF(serial, &ultima); Failed(lido)) {
        if (const NumeroMensagem causa = MensagemDaFalha(lido);
            causa != Msg::FimDeArquivo && causa != Msg::ArquivoNaoEncontrado)
            return lido;
        // Back to a blank entry, so that nothing from the failed read takes part in the choice of
        // the last CRZ.
        ultima = {};
    }
    // The first reduction that the log shows: the entry that the till writes once the reduction is made, where the
    // CRZ moves on, or which is the log's first. A CRZ that moved on elsewhere is of reductions that the printer made
    // outside this system.
    for (size_t i = 0; i < log.size() && reducoes->primeiro == 0; ++i)
        if (log[i].GetTipoOperacao() == TipoOperacao::InformacaoMapaResumo &&
            (i == 0 || CRZPosterior(log[i].GetNumeroCRZ(), log[i - 1].GetNumeroCRZ())))
            reducoes->primeiro = log[i].GetNumeroCRZ();
    // A log with CRZ 10, 10 and 11, whose third entry is the one for the summary, has given 11 by
    // now. Where no entry qualifies, the oldest summary stands in.
    if (reducoes->primeiro == 0 && !mapas.IsEmpty())
        reducoes->primeiro = mapas[0].GetCRZ();
    // The last is the newest, and the first the oldest: they run in that order however many reductions lie between,
    // also more than half a round of the CRZ, which no comparison of the two numbers alone could tell.
    reducoes->ultimo = CRZMaisRecente(mapas.IsEmpty() ? 0 : mapas[1].GetCRZ(), ultima.GetNumeroCRZ());
    // Half a range is of no use to a caller, so one unknown end clears the other.
    if (reducoes->ultimo == 0 || reducoes->primeiro == 0)
        *reducoes = {};
    return S_OK;
}

// Also ends the state that SetReducaoSemMapa leaves, so the object can generate again. On false
// the new summary is already in place while m_filial or m_emissor may still belong to the one
// before, so nothing may be generated until a later call succeeds.
bool CCFGeradorXMLReducaoZFisco::SetDadosMapaResumo(const CCFDadosMapaResumo& reducao) {
    m_reducao = reducao;
    m_diaAnteriorSemMapa.reset();
    return CarregaRegistrosAuxiliares();
}

// For a reduction of which only the printer and the CRZ are known. The paths, EhArquivoDaReducao
// and GuardaDaVoltaAnterior work from this, while GeraArquivoReducaoZ refuses. m_filial is not
// loaded here and keeps what it had.
void CCFGeradorXMLReducaoZFisco::SetReducaoSemMapa(const CCFDadosEmissorECF& emissor, uint32_t crz,
                                                   uint32_t diaAnterior) {
    m_emissor = emissor;
    m_reducao = {};
    m_reducao.SetPonteiroECF(emissor.GetPonteiroECF());
    m_reducao.SetPonteiroFilial(emissor.GetPonteiroFilial());
    m_reducao.SetCRZ(crz);
    m_diaAnteriorSemMapa = diaAnterior;
}

// Reads the branch and the printer only when their keys differ from those already held, so a run
// over one printer's reductions reads them once. A record changed meanwhile is not read again
// while its key stays the same.
bool CCFGeradorXMLReducaoZFisco::CarregaRegistrosAuxiliares() {
    CCFBufferDados* conexao = GetConexoes();
    if (m_reducao.GetPonteiroFilial() != m_filial.GetPonteiroFilial() &&
        !Leu(conexao->LeFilial(m_reducao.GetPonteiroFilial(), &m_filial)))
        return false;
    return m_reducao.GetPonteiroECF() == m_emissor.GetPonteiroECF() ||
           Leu(conexao->LeEmissorECF(m_reducao.GetPonteiroECF(), &m_emissor, LeituraCadastro::Cabecalho));
}

// Builds the document in memory and writes it last, so a branch, coupon or product that cannot be
// read leaves no new file. Without a summary there are no totals to report, hence the refusal at
// the start.
bool CCFGeradorXMLReducaoZFisco::GeraArquivoReducaoZ() {
    if (m_diaAnteriorSemMapa)
        return Falhou(Falha(Msg::ArquivoNaoEncontrado));
    TiXmlElement* mensagem =
        IniciaMensagem("ReducaoZ", VERSAO_XML_REDUCAOZ, m_filial, GetIE(m_filial.GetInscricaoEstadual()));
    if (mensagem == nullptr)
        return false;
    TiXmlElement* ecf = AdicionarElemento("Ecf", mensagem);
    AdicionaImpressora(ecf);

    TiXmlElement* dados = AdicionarElemento("DadosReducaoZ", ecf);
    AdicionaContadores(dados);
    if (!AdicionaTotalizadores(AdicionarElemento("TotalizadoresParciais", dados)))
        return false;

    // Set before the write, so it names the intended file also when the write fails.
    m_ultimoArquivo = GetPathArquivo(SituacaoXML::Gerado);
    return GravaDocumento(m_ultimoArquivo);
}

// Serves both the document and the comparison in EhArquivoDaReducao. A change of a name or a
// format here makes files already on disk differ from what is expected, and GuardaDaVoltaAnterior
// would then set them aside as another reduction's.
void CCFGeradorXMLReducaoZFisco::AdicionaContadores(TiXmlElement* dados) const {
    AdicionarElemento("DataReferencia", FormataDataAMD(m_reducao.GetDataMovimentacao(), "-"), dados);
    AdicionarElemento("CRZ", m_reducao.GetCRZ(), dados);
    AdicionarElemento("COO", m_reducao.GetCOOReducaoZ(), dados);
    AdicionarElemento("CRO", m_reducao.GetCRO(), dados);
    AdicionaValor("VendaBrutaDiaria", m_reducao.GetVendaBruta(), dados);
    AdicionaValor("GT", m_reducao.GetTotalizadorGeral(), dados);
}

// Tells whether a file under this reduction's name really holds it, since the same serial and CRZ
// return after a round. A file that cannot be read gives false, like one of another reduction.
bool CCFGeradorXMLReducaoZFisco::EhArquivoDaReducao(const std::string& path) {
    // This reduction's counters as its document holds them, beside the file's, and the printer that made them.
    TiXmlElement esperado("DadosReducaoZ");
    // Without a summary the CRZ is the only counter known; the date test at the end makes up for
    // the others.
    if (m_diaAnteriorSemMapa)
        AdicionarElemento("CRZ", m_reducao.GetCRZ(), &esperado);
    else
        AdicionaContadores(&esperado);
    TiXmlElement impressora("Ecf");
    // Goes through the same cleaning as in AdicionaImpressora, otherwise a serial changed by it
    // would never equal the text in the file.
    AdicionaTextoLimpo("NumeroFabricacao", m_emissor.GetNumeroSerial(), &impressora);
    const TiXmlElement* raiz = nullptr;
    if (!LerArquivo(path, false, &raiz) || raiz == nullptr)
        return false;
    const auto texto = [](const TiXmlElement* elemento) {
        std::string valor;
        GetValorElemento(elemento, valor);
        return valor;
    };
    // Each of the expected children is the file's only one of its name, with the same text.
    const auto confere = [&](const TiXmlElement* doArquivo, const TiXmlElement& pai) {
        // The expected children lead the comparison, so further elements in the file, such as the
        // totalisers, do not matter. A missing or repeated one fails.
        return std::ranges::all_of(GetFilhos(&pai), [&](const TiXmlElement* filho) {
            const auto lidos = ElementosComNome(doArquivo, filho->ValueStr(), false);
            return lidos.size() == 1 && texto(lidos[0]) == texto(filho);
        });
    };
    // Searched at any level because a signed file may wrap the document; more than one printer
    // element would leave open which one to compare.
    const auto ecfs = ElementosComNome(raiz, "Ecf", true);
    if (ecfs.size() != 1)
        return false;
    const auto dados = ElementosComNome(ecfs[0], "DadosReducaoZ", false);
    if (dados.size() != 1 || !confere(ecfs[0], impressora) || !confere(dados[0], esperado))
        return false;
    if (!m_diaAnteriorSemMapa)
        return true;
    // The CRZ alone would also fit a file of an earlier round, so its date decides: it must be a
    // valid day, ten characters with eight digits once the dashes are gone, and not before
    // m_diaAnteriorSemMapa. That day itself still passes.
    const auto dias = ElementosComNome(dados[0], "DataReferencia", false);
    const std::string dia = dias.size() == 1 ? texto(dias[0]) : "";
    const std::string digitos = Substitui(dia, "-", "");
    return dia.size() == 10 && digitos.size() == 8 && TemSoDigitos(digitos) &&
           CCFDataEx(static_cast<uint32_t>(InteiroInicial(digitos))).EhDataValida() &&
           static_cast<uint32_t>(InteiroInicial(digitos)) >= *m_diaAnteriorSemMapa;
}

// Of these, EhArquivoDaReducao compares only the serial number, so a later change of the brand,
// model or cash desk number does not turn an existing file into another reduction's.
void CCFGeradorXMLReducaoZFisco::AdicionaImpressora(TiXmlElement* ecf) const {
    AdicionaTextoLimpo("NumeroFabricacao", m_emissor.GetNumeroSerial(), ecf);
    AdicionaTextoLimpo("Tipo", m_emissor.GetTipo(), ecf);
    AdicionaTextoLimpo("Marca", m_emissor.GetMarca(), ecf);
    AdicionaTextoLimpo("Modelo", m_emissor.GetModelo(), ecf);
    AdicionaTextoLimpo("Versao", m_emissor.GetVersaoSB(), ecf);
    AdicionarElemento("Caixa", m_emissor.GetNroCaixa(), ecf);
}

// Adds up what this printer sold on the reduction's day, by totaliser and then by product. Two
// coupons with 2 and 3 units of the same product at the same rate give one entry of 5. The summary
// holds only the values, so the quantities have to come from the coupons.
bool CCFGeradorXMLReducaoZFisco::CarregaQuantidades(Vendas& icms, Vendas& issqn) {
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulPonteiroEmissorECF = m_reducao.GetPonteiroECF(),
                                        .ulDataMovimentacaoInicial = m_reducao.GetDataMovimentacao(),
                                        .ulDataMovimentacaoFinal = m_reducao.GetDataMovimentacao(),
                                        .ulPonteiroFilial = m_reducao.GetPonteiroFilial()};
    CCFArray<CCFDadosCupom> cupons;
    if (!Leu(GetConexoes()->BuscaCupomFiscal(filtro, &cupons, LeituraCupom::Itens)))
        return false;

    for (const CCFDadosCupom& cupom : cupons) {
        // Also when an invoice has taken its place: the printer's totalisers no longer hold it.
        if ((cupom.GetSituacao() & SituacaoCupom::Cancelado) != 0)
            continue;
        for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
            if (item.GetSituacaoItem() == SituacaoItem::Cancelado)
                continue;
            // As the printer booked it: under its rate if taxed, else under a totaliser that has none.
            const char situacao = static_cast<char>(item.GetSituacaoTributaria());
            const bool tributado = situacao == SituacaoTributaria::Tributado || situacao == SituacaoTributaria::Servico;
            // The key has to equal the one that AdicionaTotalizador looks up. A service at rate 5
            // is filed as rate 5 with Tributado, which is what the ISSQN rate totaliser gives; an
            // exempt item is filed under rate 0 whatever rate it carries.
            const REG_KEY_TOTALIZADOR chave =
                tributado ? REG_KEY_TOTALIZADOR{item.GetAliquota(), SituacaoTributaria::Tributado}
                          : REG_KEY_TOTALIZADOR{0, situacao};
            Vendas& vendas = item.GetTipoAliquota() == TipoAliquota::ICMS ? icms : issqn;
            // Items without a situation are left out: 0 is also what GetSituacaoTributariaRDZ
            // gives for discounts and the like, and they would appear under those.
            if (situacao != 0)
                vendas[chave][item.GetPonteiroProdutoServicoChave()] += item.GetQuantidade();
        }
    }
    return true;
}

// Reads the coupons once, then writes the ICMS, ISSQN and non-fiscal groups in that order. The
// first failure stops the rest. The non-fiscal group gets an empty map and so never lists
// products.
bool CCFGeradorXMLReducaoZFisco::AdicionaTotalizadores(TiXmlElement* pai) {
    Vendas icms;
    Vendas issqn;
    const auto adiciona = [&](std::span<const TotalizadorGeral> gerais, const auto& lista, const Vendas& vendas) {
        return std::ranges::all_of(ComOsGerais(m_reducao, gerais, lista), [&](const auto& totalizador) {
            // A totaliser at zero is left out together with its products and does not count as a
            // failure.
            return totalizador.GetValor() == 0 || AdicionaTotalizador(totalizador, vendas, pai);
        });
    };
    return CarregaQuantidades(icms, issqn) && adiciona(kGeraisICMS, m_reducao.GetRefListaTotalizadorICMS(), icms) &&
           adiciona(kGeraisISSQN, m_reducao.GetRefListaTotalizadorISSQN(), issqn) &&
           adiciona(kGeraisNaoFiscais, m_reducao.GetRefListaTotalizadorNF(), {});
}

bool CCFGeradorXMLReducaoZFisco::AdicionaTotalizador(const CCFDadosMapaResumoTotalizador& totalizador,
                                                     const Vendas& vendas, TiXmlElement* pai) {
    TiXmlElement* parcial = AdicionarElemento("TotalizadorParcial", pai);
    AdicionarElemento("Nome", GetCodigoTotalizador(totalizador), parcial);
    AdicionaValor("Valor", totalizador.GetValor(), parcial);
    TiXmlElement* produtos = AdicionarElemento("ProdutosServicos", parcial);

    // No sales under the key is normal, as for a discount: the element then keeps its value and an
    // empty "ProdutosServicos".
    const auto vendidos = vendas.find({totalizador.GetAliquota(), GetSituacaoTributariaRDZ(totalizador.GetTipo())});
    if (vendidos == vendas.end())
        return true;
    for (const auto& [chave, quantidade] : vendidos->second) {
        CCFDadosProdutoServico produto;
        // One product that cannot be read gives up the whole document, as the false reaches
        // GeraArquivoReducaoZ before it writes.
        if (Failed(GetConexoes()->LeBufferProdutoServico(chave, &produto,
                                                         LeituraProduto::Cabecalho | LeituraProduto::Codigos)))
            return false;
        const char* nome = produto.GetTipoProdutoServico() == TipoProdutoServico::Produto ? "Produto" : "Servico";
        if (!AdicionaProduto(produto, produto.GetNomeProdutoServico(), quantidade, m_reducao.GetDataMovimentacao(),
                             AdicionarElemento(nome, produtos)))
            return false;
    }
    return true;
}

bool CCFGeradorXMLReducaoZFisco::AssinaArquivo() {
    return AssinaERemove(m_filial.GetPonteiroFilial(), GetPathArquivo(SituacaoXML::Gerado),
                         GetPathArquivo(SituacaoXML::Assinado));
}

// Signs a file known only by its name, which yields the serial number, the printer and through it
// the branch. The printer goes into a local record, so the reduction held by the object stays as
// it is. The source keeps the name as given, while the signed file gets the regular one.
bool CCFGeradorXMLReducaoZFisco::AssinaArquivo(std::string_view nome) {
    std::string numeroSerie;
    uint32_t crz = 0;
    if (!EhParteDeNomeSegura(nome) || !GetDadosOrigemArquivo(nome, &numeroSerie, &crz))
        return Falhou(E_INVALIDARG);
    CCFDadosEmissorECF emissor;
    return Leu(GetConexoes()->LeEmissorECFFromSerial(numeroSerie, &emissor, LeituraCadastro::Cabecalho)) &&
           AssinaERemove(emissor.GetPonteiroFilial(), PathDentroDe(GetDiretorioSituacao(SituacaoXML::Gerado), nome),
                         GetPathArquivo(numeroSerie, crz, SituacaoXML::Assinado));
}

// Three answers: nullopt when there is no unsigned file, false when signing it or removing it
// failed, true when done. The company's own folder is tried before the local one; the signed file
// goes to the folder that this object works in, wherever the source lay.
std::optional<bool> CCFGeradorXMLReducaoZFisco::AssinaArquivoGerado(uint32_t filial, std::string_view numeroSerie,
                                                                    uint32_t crz) {
    for (const bool local : {false, true}) {
        const std::string pasta = GetDiretorio(GetEmpresa(), local);
        if (pasta.empty())
            continue;
        const std::string origem =
            PathDaReducao(PathDentroDe(pasta, GetPastaSituacao(SituacaoXML::Gerado)), kPrefixo, numeroSerie, crz);
        if (platform::FileExists(origem))
            return AssinaERemove(filial, origem, GetPathArquivo(numeroSerie, crz, SituacaoXML::Assinado));
    }
    return std::nullopt;
}

// The unsigned file goes only after the signing has succeeded. If just the removal fails, the
// answer is false although the signed file exists and m_ultimoArquivo names it.
bool CCFGeradorXMLReducaoZFisco::AssinaERemove(uint32_t filial, const std::string& origem, const std::string& destino) {
    if (!Assina(filial, origem, destino))
        return false;
    m_ultimoArquivo = destino;
    return Tenta([&] { platform::RemoveFile(origem); });
}

// Leaves the path in m_ultimoArquivo also when the file does not exist.
bool CCFGeradorXMLReducaoZFisco::VerificaArquivoExiste(SituacaoXML situacao) {
    m_ultimoArquivo = GetPathArquivo(situacao);
    return platform::FileExists(m_ultimoArquivo);
}

// Tests only that the signed file is there, without opening it. An object that works in the local
// folder never has one to send.
bool CCFGeradorXMLReducaoZFisco::ValidaArquivoParaEnvio(std::string_view numeroSerie, uint32_t crz) const {
    return !m_diretorioLocal && platform::FileExists(GetPathArquivo(numeroSerie, crz, SituacaoXML::Assinado));
}

// Reads from the signed folder, so it has to run before SetArquivoEnviado moves the file away.
bool CCFGeradorXMLReducaoZFisco::LeBytesArquivo(std::string_view numeroSerie, uint32_t crz,
                                                std::vector<uint8_t>* bytes) const {
    return LeBytes(GetPathArquivo(numeroSerie, crz, SituacaoXML::Assinado), bytes);
}

// Frees the names for the current reduction by moving files of an earlier round, and their
// receipt, to numbered folders. It must run while the current reduction is still unsent, because a
// file in the sent folder is taken as old without looking inside. With nothing to move it gives
// true and leaves the receipt alone.
bool CCFGeradorXMLReducaoZFisco::GuardaDaVoltaAnterior(const std::string& pathRecibo) {
    const std::string serie = m_emissor.GetNumeroSerial();
    const uint32_t crz = m_reducao.GetCRZ();
    // The one that went is of the round before, as this one has yet to go; the receipt goes with it, or with a signed
    // one that a failed move left behind.
    std::vector<std::string> anteriores;
    bool comRecibo = false;
    if (const std::string enviado = GetPathArquivo(serie, crz, SituacaoXML::Enviado); platform::FileExists(enviado)) {
        anteriores.push_back(enviado);
        comRecibo = true;
    }
    // A file that exists but cannot be read also counts as another's, and is set aside rather than
    // overwritten.
    const auto outraReducao = [&](const std::string& path) {
        return !path.empty() && platform::FileExists(path) && !EhArquivoDaReducao(path);
    };
    if (const std::string assinado = GetPathArquivo(serie, crz, SituacaoXML::Assinado); outraReducao(assinado)) {
        anteriores.push_back(assinado);
        comRecibo = true;
    }
    // An unsigned file may lie in either folder. The search in the list keeps a path from entering
    // twice, as its second move would find no source. An unsigned file alone does not take the
    // receipt along, as it was never sent.
    for (const bool local : {false, true}) {
        const std::string pasta = GetDiretorio(GetEmpresa(), local);
        if (const std::string gerado =
                pasta.empty() ? "" : PathDaReducao(PathDentroDe(pasta, GetPastaSituacao(SituacaoXML::Gerado)), kPrefixo,
                                                   serie, crz);
            outraReducao(gerado) && std::ranges::find(anteriores, gerado) == anteriores.end())
            anteriores.push_back(gerado);
    }
    if (anteriores.empty())
        return true;
    // The folder is made beside the file: "Enviados/REDUCAO_Z_ABC123_0042.xml" goes in round 1 to
    // "Enviados/Anteriores/1/" under the same name.
    const auto guardado = [](const std::string& path, uint32_t volta) {
        return PathDentroDe(PathDentroDe(platform::ParentFolder(path), Formata("Anteriores/%u/", volta)),
                            ExtraiNomeArquivo(path));
    };
    // Takes the first number free for the whole set, so files set aside together share it: if 1 is
    // taken for the sent file only, the unsigned one goes to 2 as well. The receipt is not asked
    // about, since a stopped attempt may have moved it already and the next one has to arrive at
    // the same number.
    uint32_t volta = 1;
    while (std::ranges::any_of(anteriores, [&](const std::string& path) { return platform::FileExists(guardado(path, volta)); }))
        ++volta;
    return Tenta([&] {
        // The receipt first: a reduction moved without it would leave the earlier receipt to be replaced. One moved
        // by an attempt that stopped before the reduction moved is already where it goes.
        if (comRecibo && platform::FileExists(pathRecibo) && !platform::FileExists(guardado(pathRecibo, volta))) {
            platform::CreateFolders(platform::ParentFolder(guardado(pathRecibo, volta)));
            platform::RenameFile(pathRecibo, guardado(pathRecibo, volta), platform::IfExists::Fail);
        }
        for (const std::string& path : anteriores) {
            platform::CreateFolders(platform::ParentFolder(guardado(path, volta)));
            // With IfExists::Fail a file already kept there stops the operation and is not
            // overwritten.
            platform::RenameFile(path, guardado(path, volta), platform::IfExists::Fail);
        }
    });
}

// The file's presence in the sent folder is the only mark of delivery here, and
// GuardaDaVoltaAnterior relies on it. If the move fails, the signed file stays and is still
// offered for sending.
bool CCFGeradorXMLReducaoZFisco::SetArquivoEnviado(std::string_view numeroSerie, uint32_t crz) const {
    return MoveArquivo(GetPathArquivo(numeroSerie, crz, SituacaoXML::Assinado),
                       GetPathArquivo(numeroSerie, crz, SituacaoXML::Enviado));
}
