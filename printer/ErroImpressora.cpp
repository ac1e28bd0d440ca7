#include "printer/ErroImpressora.h"

#include <algorithm>

#include "printer/MsgImpressora.h"

NumeroMensagem CodigoExportado(ErroImpressora erro) {
    using enum ErroImpressora;
    switch (erro) {
        case Nenhum: return 0;
        case BibliotecaAusente: return Msg::ImpressoraBibliotecaAusente;
        case FuncaoAusente: return Msg::ImpressoraFuncaoAusente;
        case BibliotecaIncompativel: return Msg::ImpressoraBibliotecaIncompativel;
        case NaoSuportado: return Msg::ImpressoraNaoSuportado;
        case Comunicacao: return Msg::ImpressoraComunicacao;
        case Porta: return Msg::ImpressoraPorta;
        case Desligada: return Msg::ImpressoraDesligada;
        case ParametroInvalido: return Msg::ImpressoraParametroInvalido;
        case RespostaInvalida: return Msg::ImpressoraRespostaInvalida;
        case ComandoRecusado: return Msg::ImpressoraComandoRecusado;
        case Execucao: return Msg::ImpressoraExecucao;
        case ConfiguracaoAusente: return Msg::ImpressoraConfiguracaoAusente;
        case ArquivoRetorno: return Msg::ImpressoraArquivoRetorno;
        case FormaPagamentoNaoProgramada: return Msg::ImpressoraFormaPagamentoNaoProgramada;
        case PagamentoIncompleto: return Msg::ImpressoraPagamentoIncompleto;
        case AliquotaNaoProgramada: return Msg::ImpressoraAliquotaNaoProgramada;
        case TotalizadorNaoProgramado: return Msg::ImpressoraTotalizadorNaoProgramado;
        case BancoNaoCadastrado: return Msg::ImpressoraBancoNaoCadastrado;
        case OperacaoNaoPermitida: return Msg::ImpressoraOperacaoNaoPermitida;
        case TotalizadorInvalido: return Msg::ImpressoraTotalizadorInvalido;
        case FimPapel: return Msg::ImpressoraFimPapel;
        case Relogio: return Msg::ImpressoraRelogio;
        case EmErro: return Msg::ImpressoraEmErro;
        case MemoriaFiscalCheia: return Msg::ImpressoraMemoriaFiscalCheia;
        case MemoriaTrabalho: return Msg::ImpressoraMemoriaTrabalho;
        case CupomAberto: return Msg::ImpressoraCupomAberto;
        case CupomFechado: return Msg::ImpressoraCupomFechado;
        case Fabricante29: return Msg::ImpressoraFabricante29;
        case Fabricante30: return Msg::ImpressoraFabricante30;
        case Fabricante31: return Msg::ImpressoraFabricante31;
        case Fabricante32: return Msg::ImpressoraFabricante32;
        case Fabricante33: return Msg::ImpressoraFabricante33;
        case Fabricante34: return Msg::ImpressoraFabricante34;
        case Fabricante35: return Msg::ImpressoraFabricante35;
        case Fabricante36: return Msg::ImpressoraFabricante36;
        case Fabricante37: return Msg::ImpressoraFabricante37;
        case Fabricante38: return Msg::ImpressoraFabricante38;
        case Fabricante39: return Msg::ImpressoraFabricante39;
        case Desconhecido: break;
    }
    return Msg::ImpressoraDesconhecido;
}

ErroImpressora ErroDoRetorno(std::span<const RetornoFabricante> tabela, int32_t codigo) {
    const auto linha = std::ranges::find(tabela, codigo, &RetornoFabricante::codigo);
    return linha == tabela.end() ? ErroImpressora::Desconhecido : linha->erro;
}
