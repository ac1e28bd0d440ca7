/*
 * Runs the Cadastro types through the two shared suites, data classes through DataObjectTest and
 * interface records through WireFormTest, and adds two checks that concern a single type each. The
 * first follows texts from an object into the blocks of its record, the second follows a record
 * through a message writer and reader.
 */
#include "data/records/Transmissao.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosCondicaoPagtoParcela.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEmissorECFAliquota.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosNaturezaOperacao.h"
#include "data/records/cadastro/CFDadosPosicaoFinanceira.h"
#include "data/records/cadastro/CFDadosTituloPosicaoFinanceira.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "tests/data/records/RecordSuites.h"

// Only the types named here are run by the suite, so a new class gets these checks by joining the
// list.
RECORD_SUITE(Cadastro, DataObjectTest, CCFDadosCliente, CCFDadosVendedor, CCFDadosTituloPosicaoFinanceira,
             CCFDadosPosicaoFinanceira, CCFDadosLimiteCredito, CCFDadosFormaPagto, CCFDadosCondicaoPagtoParcela,
             CCFDadosCondicaoPagto, CCFDadosEmissorECFAliquota, CCFDadosEmissorECF, CCFDadosNaturezaOperacao,
             CCFDadosMensagem, CCFDadosEquipamento, CCFDadosMarcaModelo);
RECORD_SUITE(Cadastro, WireFormTest, _REG_CF_LISTA_CLIENTEPS, _REG_CF_LISTA_VENDEDORPS, _REG_CF_POSICAO_FINANCEIRAPS,
             _REG_CF_FILTRO_LIMITE_CREDITOPS, _REG_CF_LISTA_FORMA_PAGAMENTOPS, _REG_CF_CONDICAO_PAGAMENTOPS,
             _REG_CF_LISTA_CONDICAO_PAGAMENTOPS, _REG_CF_EMISSOR_ECFPS, _REG_CF_LISTA_EMISSOR_ECFPS,
             _REG_CF_LISTA_MENSAGEMPS, _REG_CF_EQUIPAMENTOPS, _REG_CF_LISTA_EQUIPAMENTOPS, _REG_CF_MARCA_MODELOPS,
             _REG_CF_FILTRO_MARCA_MODELOPS, _REG_CF_LISTA_MARCA_MODELOPS);

TEST(DadosMarcaModelo, EachTextHasItsOwnBlock) {
    CCFDadosMarcaModelo brand;
    // Longer than 255, so a count kept in a single byte could not hold it.
    brand.SetDescricao(std::string(300, 'd'));

    const CCFDono<_REG_CF_MARCA_MODELOPS> record(brand);
    // A text that was never set has a count of 0 and no block, rather than a block that holds only
    // a terminator. The 301 below is 300 characters plus the terminator.
    EXPECT_EQ(record.usQtdBytesCodigo, 0);
    EXPECT_TRUE(record.pregCodigo == nullptr);
    EXPECT_EQ(record.usQtdBytesDescricao, 301);
    // The string is built up to the first zero byte, so equality also shows that the terminator
    // sits right behind the last character.
    EXPECT_EQ(std::string(record.pregDescricao), brand.GetDescricao());
}

// The first byte of the filler is a switch that the service reads.
TEST(FiltroEmissorECF, TheSwitchForEveryBranchCrossesTheWire) {
    _REG_CF_FILTRO_EMISSOR_ECFPS filter{};
    // A wire form that skipped the filler as padding, or cleared it, would lose this value without
    // any other sign.
    filter.cFiler[0] = 1;
    CCFEscritorMensagem writer;
    writer.Escreve(filter);

    CCFLeitorMensagem reader(writer.Bytes());
    EXPECT_EQ(reader.Le<_REG_CF_FILTRO_EMISSOR_ECFPS>().cFiler[0], 1);
    // The value alone could be right while the lengths differ; asking for the end of the message
    // shows that the reader took as many bytes as the writer put there.
    reader.ExigeFim();
}
