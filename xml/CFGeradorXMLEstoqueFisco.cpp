/*
 * Builds a branch's stock document for a month and takes it through its states, which are told
 * apart by folder alone. GeraArquivoEstoque sets the dates, opens the message, adds up the
 * balances by key in m_saldos, uses them up while writing the products, and saves under Gerados.
 * AssinaArquivo then signs that file in place, and SetArquivoEnviado moves it to Enviados.
 * SetDadosFilial must come before generating or signing, since the path, the searches and the
 * choice of tax rate all take the branch from m_filial.
 */
#include "xml/CFGeradorXMLEstoqueFisco.h"

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Descricoes.h"
#include "base/text/LimpezaTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kLarguraAliquota = 5;

}  // namespace

std::string CCFGeradorXMLEstoqueFisco::GetPastaSituacao(SituacaoXML situacao) {
    // There is no default, so a compiler can warn of a state added to the enum and not handled
    // here. A number cast to the enum that matches neither state falls through to the empty text.
    switch (situacao) {
        case SituacaoXML::Assinado: return "Gerados/";
        case SituacaoXML::Enviado: return "Enviados/";
    }
    return {};
}

std::string CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(std::string_view empresa, SituacaoXML situacao) {
    const std::string pasta = GetPastaSituacao(situacao);
    // Without the test an unknown state would give the Estoque folder itself, which holds both of
    // the others.
    return pasta.empty() ? "" : PathDentroDe(GetPathEmpresa(empresa), "Estoque/" + pasta);
}

std::string CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(SituacaoXML situacao) const {
    return GetDiretorioSituacao(GetEmpresa(), situacao);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(std::string_view empresa, std::string_view codigoFilial,
                                                      CCFDataEx referencia, SituacaoXML situacao) {
    // For branch 01 the name is ESTOQUE_01_ followed by the year and month of the reference and
    // .xml, so a branch has one file per month in each folder.
    return PathDoMes(GetDiretorioSituacao(empresa, situacao), "ESTOQUE", codigoFilial, referencia);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(SituacaoXML situacao) const {
    // Depends on m_referencia, so SetDatas must have run for the month wanted.
    return GetPathArquivo(m_filial.GetCodigo(), m_referencia, situacao);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(std::string_view codigoFilial, CCFDataEx referencia,
                                                      SituacaoXML situacao) const {
    return PathDoMes(GetDiretorioSituacao(situacao), "ESTOQUE", codigoFilial, referencia);
}

void CCFGeradorXMLEstoqueFisco::SetDatas(CCFDataEx referencia) {
    // A reference of 1 March gives 1 April as the end, the date on which balances, product codes
    // and the use of variants are all taken. The day is not adjusted here, so the caller passes
    // the first of the month.
    m_referencia = referencia;
    m_final = referencia;
    m_final.SomaMeses(1);
}

bool CCFGeradorXMLEstoqueFisco::GeraArquivoEstoque(CCFDataEx referencia) {
    SetDatas(referencia);
    // IniciaMensagem writes the state registration as it is given, so it is reduced to digits
    // here.
    TiXmlElement* mensagem =
        IniciaMensagem("Estoque", VERSAO_XML_ESTOQUE, m_filial, SomenteNumeros(m_filial.GetInscricaoEstadual()));
    CCFArray<CCFDadosProdutoServico> produtos;
    if (mensagem == nullptr || !CarregaSaldos(&produtos))
        return false;

    TiXmlElement* dados = AdicionarElemento("DadosEstoque", mensagem);
    AdicionarElemento("DataReferenciaInicial", m_referencia.GetDataAMD("-"), dados);
    AdicionarElemento("DataReferenciaFinal", m_final.GetDataAMD("-"), dados);
    // The document stays in memory until every product is in it; a failure or a cancellation
    // before that writes no file and leaves an earlier one for the month as it was.
    return GeraCamposProdutos(produtos, AdicionarElemento("Produtos", dados)) &&
           GravaDocumento(GetPathArquivo(SituacaoXML::Assinado));
}

// Variants 101 and 102 of product 10 keep two balances when listed apart, and share key 10
// otherwise. m_porGrade must be set before the first call and stay the same until the products are
// written, or the keys would not match those in m_saldos.
uint32_t CCFGeradorXMLEstoqueFisco::GetChave(const CCFDadosProdutoServico& produto) const {
    return m_porGrade ? produto.GetPonteiroProdutoServicoChave() : produto.GetPonteiroProdutoServico();
}

// One search gives every product with its rates and codes, since a product read alone walks the whole file of codes;
// the balances and the products in stock are then taken from it, each by one look-up.
bool CCFGeradorXMLEstoqueFisco::CarregaSaldos(CCFArray<CCFDadosProdutoServico>* produtos) {
    CCFBufferDados* conexao = GetConexoes();
    CCFArray<CCFDadosInventario> inventario;
    CCFDadosConfiguracoes configuracoes;
    if (!Leu(conexao->BuscaSaldoEstoquePeriodo(m_filial.GetPonteiroFilial(), m_final.GetData(), &inventario)) ||
        !Leu(conexao->LeConfiguracoes(&configuracoes)) ||
        !Leu(conexao->BuscaProdutoServico({.cTipoProdutoServico = TipoProdutoServico::Produto}, produtos,
                                          LeituraProduto::Cabecalho | LeituraProduto::ICMS | LeituraProduto::Codigos)))
        return false;
    m_porGrade = configuracoes.UsaCodigosDeGradeEm(m_final.GetData());

    // Points into the caller's list, so that list must not grow or be reordered while the map is
    // in use. The reserve leaves spare room, 1210 places for 1000 products, so that filling the
    // map does not rehash it.
    std::unordered_map<uint32_t, const CCFDadosProdutoServico*> porChave;
    porChave.reserve(produtos->size() * 121 / 100);
    for (const CCFDadosProdutoServico& produto : *produtos)
        porChave.emplace(produto.GetPonteiroProdutoServicoChave(), &produto);

    // A previous run can leave balances behind, such as those of kits, which are skipped before
    // being taken out.
    m_saldos.clear();
    m_saldos.reserve(inventario.size() * 121 / 100);
    uint64_t lidas = 0;
    for (const CCFDadosInventario& linha : inventario) {
        if (!Prossegue("Saldos de estoque", lidas++, inventario.size()))
            return false;
        // A balance of a key that the search leaves out, such as a deleted one, still counts, as its own read gives it.
        uint32_t chave = 0;
        if (const auto achado = porChave.find(linha.GetPonteiroProdutoServico()); achado != porChave.end()) {
            chave = GetChave(*achado->second);
        } else {
            CCFDadosProdutoServico produto;
            if (Failed(conexao->LeBufferProdutoServico(linha.GetPonteiroProdutoServico(), &produto,
                                                       LeituraProduto::Cabecalho)))
                return false;
            chave = GetChave(produto);
        }
        // A key not yet seen starts from zero. Two variants under one key with 5 + 0 and 3 + 2 add
        // up to 10.
        m_saldos[chave] += linha.GetQuantidade() + linha.GetQuantidadePreBaixada();
    }
    return true;
}

// In the order of the search, which is that of the file.
bool CCFGeradorXMLEstoqueFisco::GeraCamposProdutos(const CCFArray<CCFDadosProdutoServico>& todos,
                                                   TiXmlElement* produtos) {
    uint64_t vistos = 0;
    for (const CCFDadosProdutoServico& produto : todos) {
        if (!Prossegue("Produtos", vistos++, todos.size()))
            return false;
        if (produto.GetEhKitProduto() != 0)
            continue;
        // Taken out, so that the next variant with the same key finds none.
        const auto saldo = m_saldos.extract(GetChave(produto));
        if (saldo && saldo.mapped() != 0 && !AdicionaProdutoEmEstoque(produto, saldo.mapped(), produtos))
            return false;
    }
    return true;
}

bool CCFGeradorXMLEstoqueFisco::AdicionaProdutoEmEstoque(const CCFDadosProdutoServico& produto, CURRENCY saldo,
                                                         TiXmlElement* produtos) {
    // The element is attached before it is filled. If AdicionaProduto fails, an incomplete one
    // stays in the tree, which does no harm because the false keeps the document from being saved.
    TiXmlElement* elemento = AdicionarElemento("Produto", produtos);
    if (!AdicionaProduto(produto,
                         m_porGrade ? produto.GetNomeProdutoServico() : produto.GetNomeProdutoServicoSemGrade(), saldo,
                         m_final.GetData(), elemento))
        return false;

    const CCFDadosProdutoServicoICMS icms = GetICMSFilial(produto);
    AdicionarElemento("SituacaoTributaria", GetDescricaoSituacaoTributaria(icms.GetSituacaoTributaria()), elemento);
    AdicionarElemento("Aliquota", FormataValorLargura(icms.GetAliquotaICMS(), 2, kLarguraAliquota), elemento);
    AdicionarElemento("IsArredondado", GetDescricaoTrueFalse(produto.GetIndicadorIAT() == IAT::Arredondamento),
                      elemento);
    AdicionarElemento("Ippt", GetDescricaoIPPT(produto.GetIndicadorPPT()), elemento);
    AdicionarElemento("SituacaoEstoque", saldo < 0 ? "Negativo" : "Positivo", elemento);
    return true;
}

// The branch's own entry, else the last of those for every branch.
CCFDadosProdutoServicoICMS CCFGeradorXMLEstoqueFisco::GetICMSFilial(const CCFDadosProdutoServico& produto) const {
    CCFDadosProdutoServicoICMS geral;
    for (const CCFDadosProdutoServicoICMS& icms : produto.GetRefListaICMS()) {
        // Ends the search even when an entry for every branch came earlier. With entries for
        // branches 0, 3 and 0, branch 3 gets the second and branch 5 the third. With no match at
        // all the result is a record as constructed.
        if (icms.GetPonteiroFilial() == m_filial.GetPonteiroFilial())
            return icms;
        if (icms.GetPonteiroFilial() == 0)
            geral = icms;
    }
    return geral;
}

bool CCFGeradorXMLEstoqueFisco::AssinaArquivo(CCFDataEx referencia) {
    SetDatas(referencia);
    const std::string path = GetPathArquivo(SituacaoXML::Assinado);
    // Source and destination are the same path, so the signed text takes the place of the unsigned
    // one.
    if (Assina(m_filial.GetPonteiroFilial(), path, path))
        return true;
    // Attempt is used and not Tenta, which would record a failed removal over the error that tells
    // why the signing failed.
    platform::Attempt([&] { platform::RemoveFile(path); });
    return false;
}

bool CCFGeradorXMLEstoqueFisco::VerificaArquivoExiste(CCFDataEx referencia, SituacaoXML situacao) {
    // Changes the object's dates, so a later call that relies on them sees this month.
    SetDatas(referencia);
    return platform::FileExists(GetPathArquivo(situacao));
}

bool CCFGeradorXMLEstoqueFisco::ValidaArquivoParaEnvio(std::string_view codigoFilial, CCFDataEx referencia) const {
    // Looks only at whether the file is in the folder for signed ones; the signature itself is not
    // checked.
    return platform::FileExists(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado));
}

bool CCFGeradorXMLEstoqueFisco::LeBytesArquivo(std::string_view codigoFilial, CCFDataEx referencia,
                                               std::vector<uint8_t>* bytes) const {
    return LeBytes(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado), bytes);
}

bool CCFGeradorXMLEstoqueFisco::SetArquivoEnviado(std::string_view codigoFilial, CCFDataEx referencia) const {
    // Replaces a file already sent for the same branch and month. Afterwards
    // ValidaArquivoParaEnvio is false for that month until the document is generated again.
    return MoveArquivo(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado),
                       GetPathArquivo(codigoFilial, referencia, SituacaoXML::Enviado));
}
