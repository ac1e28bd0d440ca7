/*
 * Drives the making of the registers file. BuscarDados settles the printers, the branch and, if it
 * can, the file name; then each AdicionaLinhas method appends its records to m_linhas, in the
 * order of the calls, and GravaArquivo writes them signed. Those methods work from the members, so
 * BuscarDados has to run first. A step that fails ends the run before anything is written.
 */
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"

#include "base/CodigoNacionalECF.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/paf/MsgPAF.h"

bool CCFGeradorArquivoRegistrosPAF::GerarArquivo(REG_CF_PARAMETROS_REGISTROS_PAF* parametros,
                                                 const CCFArray<uint32_t>* produtos) {
    m_parametros = *parametros;
    m_periodo = {parametros->ulDataInicial, parametros->ulDataFinal};
    m_produtos.emplace(*GetConexoes(), m_periodo.fim);
    if (!BuscarDados())
        return false;
    parametros->ulPonteiroFilial = m_parametros.ulPonteiroFilial;

    AdicionaLinhasU1();
    if (!AdicionaLinhasA2())
        return false;
    if (m_parametros.cGerarProdutosEstoque && !(AdicionaLinhasP2() && AdicionaLinhasE2(produtos)))
        return false;
    if (!AdicionaLinhasE3() || !AdicionaLinhasD() || !AdicionaLinhasHeR())
        return false;
    // Tested only now because AdicionaLinhasHeR may still name the file, after the first printer
    // with movement.
    if (m_nome.empty())
        return FalhaCom(*GetConexoes(), Msg::SemECFParaRegistrosPAF);
    return GravaArquivo(m_linhas, Assinatura::EAD);
}

bool CCFGeradorArquivoRegistrosPAF::BuscarDados() {
    if (!BuscaEmissoresDaFilial(*GetConexoes(), m_parametros.ulPonteiroFilial, &m_emissores))
        return false;

    const uint32_t unico = m_parametros.ulPonteiroECF;
    // When a single printer is asked for, it also names the file and ulPonteiroECFNomeArquivo is
    // not looked at. A naming printer that is absent from the list is no error here: m_nome just
    // stays empty.
    const auto escolhido = std::ranges::find(m_emissores, unico != 0 ? unico : m_parametros.ulPonteiroECFNomeArquivo,
                                             &CCFDadosEmissorECF::GetPonteiroECF);
    if (escolhido != m_emissores.end())
        m_nome = MontaNomeArquivo(*escolhido);
    if (unico != 0) {
        if (escolhido == m_emissores.end())
            return FalhaCom(*GetConexoes(), Msg::SemECFParaRegistrosPAF);
        m_parametros.ulPonteiroFilial = escolhido->GetPonteiroFilial();
        m_emissores = CCFArray<CCFDadosEmissorECF>{*escolhido};
    }

    if (!LeFilialDoArquivo(*GetConexoes(), m_parametros.ulPonteiroFilial, &m_filial))
        return false;
    m_cnpj = SomenteNumeros(m_filial.GetCnpjCpf());
    return true;
}

// The national code is the CNIEE when there is one, else it is looked up by brand, model and
// version. A serial number of 20 characters goes in with its last 14.
std::string CCFGeradorArquivoRegistrosPAF::MontaNomeArquivo(const CCFDadosEmissorECF& ecf) {
    const std::string codigoNacional = ecf.GetCNIEE() != 0
                                           ? FormataNumero(ecf.GetCNIEE(), 6, true)
                                           : GetCodigoNacionalECF(ecf.GetMarca(), ecf.GetModelo(), ecf.GetVersaoSB());
    return ConcatenaPath(GetDiretorioDestino(),
                         Formata("%s%s%s.txt", codigoNacional, ParteDeNome(Direita(ecf.GetNumeroSerial(), 14)),
                                 FormataDataCampo(m_periodo.fim)));
}
