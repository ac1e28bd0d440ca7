/*
 * Collects the fiscal coupons that a filter finds, turns them into text records in m_registros,
 * and writes these to a new file for each branch. EfetuaIntegracao settles the dates and the
 * branches, and GeraIntegracao then runs each branch through reading, records, file, marks and
 * date, in that order. A step that fails ends the run there, so the steps after it leave their
 * data untouched. OnInicializa has to run first, because the automatic switch, the first day and
 * the folder all come from m_parametros.
 */
#include "fiscal/exports/ControleIntegracaoIntranetZafirela.h"

#include "base/GravacaoDoTrabalho.h"
#include "base/Progresso.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomDadosCliente.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "fiscal/paf/CFGeradorArquivo.h"
#include "fiscal/paf/Leituras.h"
#include "platform/FileSystem.h"

namespace {

constexpr char kSeparador = ';';
constexpr size_t kCuponsPorLeitura = 200;
constexpr size_t kDigitosValor = 15;
constexpr int kDecimaisValor = 2;
constexpr uint16_t kLeituraMestreFilialCompleta = 0xFFFF;
// Two runs for one branch in one second (a batch of daily summaries) must not share a file; the later one takes the
// next free second. A whole hour of taken names means something else is wrong.
constexpr int kSegundosTentados = 3600;

constexpr uint32_t kLeituraCupom = LeituraCupom::Cabecalho | LeituraCupom::Itens | LeituraCupom::Pagamentos |
                                   LeituraCupom::Parcelas | LeituraCupom::FormasPagamento |
                                   LeituraCupom::IndicesParcela | LeituraCupom::DadosCliente;
// Pins the combined read mask, so that a changed flag stops the build instead of silently changing
// what is read of each coupon.
static_assert(kLeituraCupom == 635);

// A line end or a separator inside a stored text would break its record.
std::string Campo(std::string_view texto) {
    // Each bad character becomes one space, so "A;B" gives "A B" and the record keeps its number
    // of fields.
    std::string limpo(texto);
    std::ranges::replace_if(
        limpo, [](char c) { return c == kSeparador || c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return limpo;
}

// The separator ends every field, the last one too, and an empty field keeps its place: {"2", "",
// "5.00"} gives "2;;5.00;".
std::string Registro(std::initializer_list<std::string> campos) {
    std::string linha;
    for (const std::string& campo : campos)
        linha.append(campo).push_back(kSeparador);
    return linha;
}

void AvancaUmSegundo(CCFDataEx& momento) {
    constexpr uint32_t kSegundosPorDia = 24 * 3600;
    uint32_t segundos = momento.GetHoras() * 3600 + momento.GetMinutos() * 60 + momento.GetSegundos() + 1;
    // After 23:59:59 the count reaches 86400, which is no time of day; it goes back to 0 and the
    // date moves to the next day.
    if (segundos >= kSegundosPorDia) {
        segundos = 0;
        momento.SomaDias(1);
    }
    // SetHora gets the time as the digits HHMMSS, not as a count of seconds: one second after
    // 10:59:59 is 39600 seconds, which gives 110000.
    momento.SetHora(segundos / 3600 * 10000 + segundos / 60 % 60 * 100 + segundos % 60);
}

// Position 0 holds the table's header: a coupon without a seller has an empty one.
HRESULT LeVendedor(CCFBufferDados& dados, uint32_t ponteiro, CCFDadosVendedor* vendedor) {
    return ponteiro == 0 ? S_OK : dados.LeBufferVendedor(ponteiro, vendedor);
}

}  // namespace

HRESULT CControleIntegracaoIntranetZafirela::OnInicializa() {
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferMestre(&m_mestre));
    return GetConexoes()->LeParametrosIntegracaoZafirela(&m_parametros);
}

HRESULT CControleIntegracaoIntranetZafirela::EfetuaIntegracao(const _REG_CF_MAPA_RESUMOPS& mapa, bool todosCupons) {
    // The switch governs this overload alone; the one that takes a filter exports without asking
    // it.
    if (m_parametros.GetHabilitarIntegracaoAutomatica() == 0)
        return S_OK;
    // Read afresh: the connection's cache does not see the date that the previous summary of a batch moved.
    CCFDadosMestreFilial mestreFilial;
    CF_RETORNA_SE_FALHA(
        GetConexoes()->LeMestreFilial(mapa.ulPonteiroFilial, &mestreFilial, LeituraMestreFilial::Basica));
    const uint32_t ultima = mestreFilial.GetDataUltimaIntegracaoIntranetZafirela();
    // The stored date enters the filter as it is, without a day added, so coupons of that day that
    // are already marked are held back by their mark, not by the range. A branch without a stored
    // date starts from the day its printer began to operate.
    _REG_CF_FILTRO_CUPOMPS filtro{
        .ulDataMovimentacaoInicial = ultima != 0 ? ultima : mestreFilial.GetDataInicioOperacaoECF(),
        .ulDataMovimentacaoFinal = mapa.ulDataMovimentacao,
        .ulPonteiroFilial = mapa.ulPonteiroFilial};
    // A summary older than the last export, say of the 5th when the branch stands at the 10th, has
    // nothing to add and counts as success.
    if (filtro.ulDataMovimentacaoFinal < filtro.ulDataMovimentacaoInicial)
        return S_OK;
    return EfetuaIntegracao(&filtro, todosCupons);
}

HRESULT CControleIntegracaoIntranetZafirela::EfetuaIntegracao(_REG_CF_FILTRO_CUPOMPS* filtro, bool todosCupons) {
    // Writes into the caller's filter. GeraIntegracao gets the raised date too, and
    // GravaDataIntegracao later compares against it.
    filtro->ulDataMovimentacaoInicial =
        std::max(filtro->ulDataMovimentacaoInicial, m_parametros.GetDataInicioIntegracao());
    if (filtro->ulPonteiroFilial != 0)
        return GeraIntegracao(*filtro, todosCupons);

    CCFArray<CCFDadosFilial> filiais;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaFiliais({.cDesconsiderarUsuario = 1}, &filiais));
    HRESULT hr = S_OK;
    for (const CCFDadosFilial& filial : filiais) {
        // The caller's filter is reused for each branch, so after the call it names the last
        // branch tried and no longer stands for all of them.
        filtro->ulPonteiroFilial = filial.GetPonteiroFilial();
        hr = GeraIntegracao(*filtro, todosCupons);
        // Branches already done keep their files, marks and dates; the failing one's result is
        // what the caller gets.
        if (Failed(hr))
            break;
    }
    return hr;
}

HRESULT CControleIntegracaoIntranetZafirela::GeraIntegracao(const _REG_CF_FILTRO_CUPOMPS& filtro, bool todosCupons) {
    CCFBufferDados& dados = *GetConexoes();
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> posicoes;
    CF_RETORNA_SE_FALHA(dados.BuscaPonteirosCupomFiscal(filtro, &posicoes));
    // A run that failed midway returns without emptying the list, and its records must not enter
    // this branch's file.
    m_registros.clear();
    // A view into `posicoes`, which has to stay alive through the loop and is needed whole again
    // for the marks.
    std::span<const _REG_CF_POSICAO_CUPOMPS> restantes = LeLista(posicoes, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista);
    const uint64_t total = restantes.size();
    uint64_t vistos = 0;
    while (!restantes.empty()) {
        // Coupons are loaded in groups, so just one group is held in full at a time: 450 coupons
        // are read as 200, 200 and 50.
        const auto lote = restantes.first(std::min(restantes.size(), kCuponsPorLeitura));
        restantes = restantes.subspan(lote.size());
        CCFArray<CCFDadosCupom> cupons;
        CF_RETORNA_SE_FALHA(dados.LePonteirosCupomFiscal(lote, &cupons, kLeituraCupom));
        for (const CCFDadosCupom& cupom : cupons) {
            // Stopping here leaves no trace, since the file, the marks and the date all come after
            // the loop.
            if (!Prossegue(dados, "Cupons", vistos++, total))
                return dados.GetUltimoErro()->GetHr();
            // Marked coupons are dropped after being read, so they still count towards the
            // progress shown.
            if (todosCupons || cupom.GetIntegradoIntranetZafirela() == 0)
                CF_RETORNA_SE_FALHA(GeraRegistros(cupom));
        }
    }
    // Added even when no coupon gave a record; GravaArquivo relies on that to recognise an empty
    // export.
    GeraRegistro9();
    CF_RETORNA_SE_FALHA(GravaArquivo(filtro.ulPonteiroFilial));
    m_registros.clear();
    // Marks all positions found, including coupons that were left out for being marked already.
    // This also runs when there was nothing to write.
    CF_RETORNA_SE_FALHA(dados.GravaIntegradoIntranetZafirela(&posicoes, 1));
    // The date goes last: should its write fail, the next run searches from the older date and the
    // marks still keep these coupons out, unless all are asked for.
    return GravaDataIntegracao(filtro.ulPonteiroFilial, filtro.ulDataMovimentacaoInicial,
                               filtro.ulDataMovimentacaoFinal);
}

// Cancelled items are left out; a cancelled coupon still gives its records.
HRESULT CControleIntegracaoIntranetZafirela::GeraRegistros(const CCFDadosCupom& cupom) {
    // Item and payment records carry no coupon number. They belong to the "0" record before them,
    // so the order of these steps is part of the file's format.
    CF_RETORNA_SE_FALHA(GeraRegistro0(cupom));
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        if (item.GetSituacaoItem() != SituacaoItem::Cancelado)
            CF_RETORNA_SE_FALHA(GeraRegistro1(item));
    }
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        // One record for each form, not for each payment: a payment split over two forms gives two
        // "2" records.
        for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento())
            CF_RETORNA_SE_FALHA(GeraRegistro2(forma));
    }
    return S_OK;
}

HRESULT CControleIntegracaoIntranetZafirela::GeraRegistro0(const CCFDadosCupom& cupom) {
    CCFBufferDados& dados = *GetConexoes();
    const _REG_CF_CUPOMPS& c = cupom.GetDados();
    CCFDadosFilial filial;
    CCFDadosEmissorECF ecf;
    CCFDadosVendedor vendedor;
    CCFDadosCupomDadosCliente cliente;
    CF_RETORNA_SE_FALHA(dados.LeBufferFilial(c.ulPonteiroFilial, &filial));
    CF_RETORNA_SE_FALHA(dados.LeBufferEmissorECF(c.ulPonteiroEmissorECF, &ecf, LeituraCadastro::Cabecalho));
    CF_RETORNA_SE_FALHA(LeVendedor(dados, c.ulPonteiroVendedor, &vendedor));
    CF_RETORNA_SE_FALHA(dados.GetDadosClienteFromCupomFiscal(cupom, &cliente));
    // The position of each field is its meaning, so a new one can't go in between. Till 2 with
    // coupon 123 is written "002-000123", and the discount adds those of the items to the coupon's
    // special one.
    m_registros.push_back(Registro({
        "0",
        Campo(filial.GetCodigo()),
        Formata("%03d-%06d", ecf.GetNroCaixa(), c.ulNumeroCOO),
        Campo(vendedor.GetCodigo()),
        CCFDataEx(c.ulDataMovimentacao).GetData("/"),
        FormataCurrencyPonto(c.vVlrTotalAPagar, kDecimaisValor),
        FormataCurrencyPonto(c.vVlrTotalDescontosItens + c.vVlrDescontoEspecial, kDecimaisValor),
        c.cSituacao == SituacaoCupom::Cancelado ? "S" : "N",
        "S",
        Campo(cliente.GetCpfCnpj()),
    }));
    return S_OK;
}

HRESULT CControleIntegracaoIntranetZafirela::GeraRegistro1(const CCFDadosCupomItem& item) {
    CCFBufferDados& dados = *GetConexoes();
    CCFDadosProdutoServico produto;
    CCFDadosUnidadeMedida unidade;
    CF_RETORNA_SE_FALHA(
        dados.LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, LeituraProduto::Codigos));
    // Comes after the product, which names the unit; the unit's decimals then shape the quantity
    // below.
    CF_RETORNA_SE_FALHA(dados.LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade));
    // The quantity has as many decimals as its unit, the price a fixed two. The product's code is
    // asked for with today's date, not the coupon's.
    m_registros.push_back(Registro({
        "1",
        Campo(produto.GetCodigoProdutoServicoTalvo(&dados, CCFDataEx::Hoje().GetData())),
        FormataCurrencyPonto(item.GetQuantidade(), unidade.GetCasasDecimais()),
        FormataCurrencyPonto(item.GetVlrUnitario(), kDecimaisValor),
    }));
    return S_OK;
}

HRESULT CControleIntegracaoIntranetZafirela::GeraRegistro2(const CCFDadosCupomFormaPagamento& forma) {
    CCFDadosFormaPagto cadastro;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(), &cadastro));
    m_registros.push_back(
        Registro({"2", Campo(cadastro.GetCodigo()), FormataCurrencyPonto(forma.GetVlrAPagar(), kDecimaisValor)}));
    return S_OK;
}

void CControleIntegracaoIntranetZafirela::GeraRegistro9() {
    m_registros.push_back(Registro({"9"}));
}

HRESULT CControleIntegracaoIntranetZafirela::GravaArquivo(uint32_t filial) {
    // Asked before the marks and the date too, which come after it and change what the next export takes.
    if (!GravacaoPermitida()) {
        FalhaCom(*GetConexoes(), Msg::TrabalhoCancelado);
        return Falha(Msg::TrabalhoCancelado);
    }
    // A lone record is the closing one, so there is nothing to export. No file is made, yet
    // success lets the caller go on to the marks and the date.
    if (m_registros.size() <= 1)
        return S_OK;
    CCFDadosFilial dadosFilial;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(filial, &dadosFilial));
    // Chosen once, so that all branches of a run write to the same folder. The configured folder
    // comes first, then the company's folder of electronic files.
    if (m_pathGravacao.empty()) {
        m_pathGravacao = m_parametros.GetDiretorioGravacao();
        if (m_pathGravacao.empty())
            m_pathGravacao = GetPathArquivosEletronicos(CCFGeradorArquivo::ParteDeNome(GetEmpresa()));
    }

    std::string conteudo;
    for (const std::string& registro : m_registros)
        conteudo.append(registro).append("\r\n");
    // The code becomes part of a file name, where a slash would point to another folder: "01/A"
    // turns into "01_A".
    const std::string codigo = CCFGeradorArquivo::ParteDeNome(dadosFilial.GetCodigo());
    CCFDataEx momento = CCFDataEx::Agora();
    std::string path;
    std::string criando;  // a failing sync may leave it behind, whole
    const bool gravou = platform::Attempt([&] {
        platform::CreateFolders(m_pathGravacao);
        for (int tentativa = 0; tentativa < kSegundosTentados; ++tentativa, AvancaUmSegundo(momento)) {
            path = ConcatenaPath(m_pathGravacao,
                                 Formata("Filial_%s_%d_%d.txt", codigo, momento.GetData(), momento.GetHora()));
            // Set just while the file is being created. A name found taken clears it again, so the
            // removal below can't hit a file that another run wrote.
            criando = path;
            const bool criou = platform::CreateFileWithContent(path, conteudo);
            criando.clear();
            if (criou)
                return;
        }
        throw platform::FileError(platform::SystemError::FileExists, path, "todos os nomes estão em uso");
    });
    if (!gravou) {
        // Its coupons stay unmarked, so a file found later would export them twice.
        if (!criando.empty())
            platform::Attempt([&] { platform::RemoveFile(criando); });
        return Falha(Msg::ErroDeArquivo);
    }
    // Published after success alone, so a failed attempt doesn't show up in GetPathArquivoGravado.
    m_pathArquivoGravado = path;
    return S_OK;
}

HRESULT CControleIntegracaoIntranetZafirela::GravaDataIntegracao(uint32_t filial, uint32_t dataInicial,
                                                                 uint32_t dataFinal) {
    // A store of a cached copy could put back what someone else changed since.
    CCFDadosMestreFilial mestreFilial;
    const HRESULT hr = GetConexoes()->LeMestreFilial(filial, &mestreFilial, kLeituraMestreFilialCompleta);
    CF_RETORNA_SE_FALHA(hr);
    // A branch never exported counts from where its export starts: the day its printer first opened, when that is
    // after the integration's start. Counting from the integration's start alone left such a branch undated for ever.
    // Likewise a branch whose last export came before a start moved past it (the integration paused, then started
    // again): its search begins at the start, and its date must move from there.
    uint32_t ultima = mestreFilial.GetDataUltimaIntegracaoIntranetZafirela();
    if (ultima == 0)
        ultima = mestreFilial.GetDataInicioOperacaoECF();
    // With a last export on the 10th and a start moved to the 15th, the count goes from the 15th,
    // where the search began as well.
    ultima = std::max(ultima, m_parametros.GetDataInicioIntegracao());
    // A run that begins after the counted date leaves days between them unsearched, and moving the
    // date would skip those for later runs. With the date at the 10th, a run over the 15th to the
    // 20th leaves it there, while one over the 8th to the 20th moves it to the 20th.
    if (ultima != 0 && ultima < dataInicial)
        return hr;
    mestreFilial.SetDataUltimaIntegracaoIntranetZafirela(dataFinal);
    return GetConexoes()->GravaMestreFilial(filial, &mestreFilial);
}

std::string CControleIntegracaoIntranetZafirela::FormataCurrencyPonto(CURRENCY valor, int decimais) {
    // Thousands points must go before the comma becomes a point, or the two could not be told
    // apart: "-1.234,50" becomes "1234,50" and then "1234.50". The cut keeps the leftmost
    // characters and counts the comma among them.
    const std::string texto = Esquerda(RemoveCaracteres(FormataValorDecimais(valor, decimais), ".-"), kDigitosValor);
    return Substitui(texto, ",", ".");
}
