#pragma once

#include <unordered_map>

#include "data/access/Declaracoes.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "xml/CFGeradorXMLFisco.h"

class CCFDadosProdutoServico;
class CCFDadosProdutoServicoICMS;

// The monthly document that tells the tax office of a branch's stock, as it stood on the first day of the next month.
// It is made on the server, and signed where it lies.
class CCFGeradorXMLEstoqueFisco : public CCFGeradorXMLFisco {
public:
    enum class SituacaoXML : uint32_t { Assinado = 1, Enviado = 2 };

    static constexpr const char* VERSAO_XML_ESTOQUE = "1.0";

    void SetDadosFilial(const CCFDadosFilial& filial) { m_filial = filial; }

    bool GeraArquivoEstoque(CCFDataEx referencia);
    // A file that could not be signed is removed, since its folder would pass it off as signed.
    bool AssinaArquivo(CCFDataEx referencia);
    bool VerificaArquivoExiste(CCFDataEx referencia, SituacaoXML situacao);

    // On the signed file of any branch.
    bool ValidaArquivoParaEnvio(std::string_view codigoFilial, CCFDataEx referencia) const;
    bool LeBytesArquivo(std::string_view codigoFilial, CCFDataEx referencia, std::vector<uint8_t>* bytes) const;
    bool SetArquivoEnviado(std::string_view codigoFilial, CCFDataEx referencia) const;

    // Empty for any other state.
    static std::string GetPastaSituacao(SituacaoXML situacao);
    std::string GetDiretorioSituacao(SituacaoXML situacao) const;
    std::string GetPathArquivo(SituacaoXML situacao) const;
    std::string GetPathArquivo(std::string_view codigoFilial, CCFDataEx referencia, SituacaoXML situacao) const;
    // The same for a company, without a generator: where the screens say that a month's file lies.
    static std::string GetPathArquivo(std::string_view empresa, std::string_view codigoFilial, CCFDataEx referencia,
                                      SituacaoXML situacao);
    static std::string GetDiretorioSituacao(std::string_view empresa, SituacaoXML situacao);

private:
    void SetDatas(CCFDataEx referencia);
    uint32_t GetChave(const CCFDadosProdutoServico& produto) const;
    bool CarregaSaldos(CCFArray<CCFDadosProdutoServico>* produtos);
    bool GeraCamposProdutos(const CCFArray<CCFDadosProdutoServico>& todos, TiXmlElement* produtos);
    bool AdicionaProdutoEmEstoque(const CCFDadosProdutoServico& produto, CURRENCY saldo, TiXmlElement* produtos);
    CCFDadosProdutoServicoICMS GetICMSFilial(const CCFDadosProdutoServico& produto) const;

    CCFDadosFilial m_filial;
    CCFDataEx m_referencia;
    CCFDataEx m_final;
    bool m_porGrade = false;  // whether the variants of a product are listed apart
    std::unordered_map<uint32_t, CURRENCY> m_saldos;
};
