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
    switch (situacao) {
        case SituacaoXML::Assinado: return "Gerados/";
        case SituacaoXML::Enviado: return "Enviados/";
    }
    return {};
}

std::string CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(std::string_view empresa, SituacaoXML situacao) {
    const std::string pasta = GetPastaSituacao(situacao);
    return pasta.empty() ? "" : PathDentroDe(GetPathEmpresa(empresa), "Estoque/" + pasta);
}

std::string CCFGeradorXMLEstoqueFisco::GetDiretorioSituacao(SituacaoXML situacao) const {
    return GetDiretorioSituacao(GetEmpresa(), situacao);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(std::string_view empresa, std::string_view codigoFilial,
                                                      CCFDataEx referencia, SituacaoXML situacao) {
    return PathDoMes(GetDiretorioSituacao(empresa, situacao), "ESTOQUE", codigoFilial, referencia);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(SituacaoXML situacao) const {
    return GetPathArquivo(m_filial.GetCodigo(), m_referencia, situacao);
}

std::string CCFGeradorXMLEstoqueFisco::GetPathArquivo(std::string_view codigoFilial, CCFDataEx referencia,
                                                      SituacaoXML situacao) const {
    return PathDoMes(GetDiretorioSituacao(situacao), "ESTOQUE", codigoFilial, referencia);
}

void CCFGeradorXMLEstoqueFisco::SetDatas(CCFDataEx referencia) {
    m_referencia = referencia;
    m_final = referencia;
    m_final.SomaMeses(1);
}

bool CCFGeradorXMLEstoqueFisco::GeraArquivoEstoque(CCFDataEx referencia) {
    SetDatas(referencia);
    TiXmlElement* mensagem =
        IniciaMensagem("Estoque", VERSAO_XML_ESTOQUE, m_filial, SomenteNumeros(m_filial.GetInscricaoEstadual()));
    if (mensagem == nullptr || !CarregaSaldos())
        return false;

    TiXmlElement* dados = AdicionarElemento("DadosEstoque", mensagem);
    AdicionarElemento("DataReferenciaInicial", m_referencia.GetDataAMD("-"), dados);
    AdicionarElemento("DataReferenciaFinal", m_final.GetDataAMD("-"), dados);
    return GeraCamposProdutos(AdicionarElemento("Produtos", dados)) &&
           GravaDocumento(GetPathArquivo(SituacaoXML::Assinado));
}

uint32_t CCFGeradorXMLEstoqueFisco::GetChave(const CCFDadosProdutoServico& produto) const {
    return m_porGrade ? produto.GetPonteiroProdutoServicoChave() : produto.GetPonteiroProdutoServico();
}

bool CCFGeradorXMLEstoqueFisco::CarregaSaldos() {
    CCFBufferDados* conexao = GetConexoes();
    CCFArray<CCFDadosInventario> inventario;
    CCFDadosConfiguracoes configuracoes;
    if (!Leu(conexao->BuscaSaldoEstoquePeriodo(m_filial.GetPonteiroFilial(), m_final.GetData(), &inventario)) ||
        !Leu(conexao->LeConfiguracoes(&configuracoes)))
        return false;
    m_porGrade = configuracoes.UsaCodigosDeGradeEm(m_final.GetData());

    m_saldos.clear();
    for (const CCFDadosInventario& linha : inventario) {
        CCFDadosProdutoServico produto;
        if (Failed(conexao->LeBufferProdutoServico(linha.GetPonteiroProdutoServico(), &produto,
                                                   LeituraProduto::Cabecalho)))
            return false;
        m_saldos[GetChave(produto)] += linha.GetQuantidade() + linha.GetQuantidadePreBaixada();
    }
    return true;
}

// One search gives every product's header, in the order of the file; only those in stock are read again.
bool CCFGeradorXMLEstoqueFisco::GeraCamposProdutos(TiXmlElement* produtos) {
    CCFArray<CCFDadosProdutoServico> todos;
    if (!Leu(GetConexoes()->BuscaProdutoServico({.cTipoProdutoServico = TipoProdutoServico::Produto}, &todos,
                                                LeituraProduto::Cabecalho)))
        return false;
    for (const CCFDadosProdutoServico& produto : todos) {
        if (produto.GetEhKitProduto() != 0)
            continue;
        // Taken out, so that the next variant with the same key finds none.
        const auto saldo = m_saldos.extract(GetChave(produto));
        if (saldo && saldo.mapped() != 0 &&
            !AdicionaProdutoEmEstoque(produto.GetPonteiroProdutoServicoChave(), saldo.mapped(), produtos))
            return false;
    }
    return true;
}

bool CCFGeradorXMLEstoqueFisco::AdicionaProdutoEmEstoque(uint32_t ponteiro, CURRENCY saldo, TiXmlElement* produtos) {
    CCFDadosProdutoServico produto;
    if (!Leu(GetConexoes()->LeProdutoServico(
            ponteiro, &produto, LeituraProduto::Cabecalho | LeituraProduto::ICMS | LeituraProduto::Codigos)))
        return false;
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
    if (Assina(m_filial.GetPonteiroFilial(), path, path))
        return true;
    platform::Attempt([&] { platform::RemoveFile(path); });
    return false;
}

bool CCFGeradorXMLEstoqueFisco::VerificaArquivoExiste(CCFDataEx referencia, SituacaoXML situacao) {
    SetDatas(referencia);
    return platform::FileExists(GetPathArquivo(situacao));
}

bool CCFGeradorXMLEstoqueFisco::ValidaArquivoParaEnvio(std::string_view codigoFilial, CCFDataEx referencia) const {
    return platform::FileExists(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado));
}

bool CCFGeradorXMLEstoqueFisco::LeBytesArquivo(std::string_view codigoFilial, CCFDataEx referencia,
                                               std::vector<uint8_t>* bytes) const {
    return LeBytes(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado), bytes);
}

bool CCFGeradorXMLEstoqueFisco::SetArquivoEnviado(std::string_view codigoFilial, CCFDataEx referencia) const {
    return MoveArquivo(GetPathArquivo(codigoFilial, referencia, SituacaoXML::Assinado),
                       GetPathArquivo(codigoFilial, referencia, SituacaoXML::Enviado));
}
