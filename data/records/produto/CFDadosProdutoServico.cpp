#include "data/records/produto/CFDadosProdutoServico.h"

#include "base/Codigos.h"

std::string CCFDadosProdutoServico::GetNomeProdutoServicoSemGrade() const {
    if (m_reg.cTipoProdutoServico != TipoProdutoServico::Produto)
        return m_NomeProdutoServico;
    return m_NomeProdutoServico.substr(0, m_reg.ucTamanhoNomeSemGrade);
}

std::string CCFDadosProdutoServico::GetCodigoProdutoServicoTalvo(const CCFDadosConfiguracoes* configuracoes,
                                                                 uint32_t data) const {
    std::string codigo = LeCampo(m_reg.szCodigoProdutoServicoTalvo);
    if (configuracoes == nullptr)
        return codigo;
    const bool mantemGrade = configuracoes->UsaCodigosDeGradeEm(data);
    // A leading hyphen has no base code before it.
    const size_t hifen = codigo.find('-');
    return mantemGrade || hifen == 0 ? codigo : codigo.substr(0, hifen);
}
