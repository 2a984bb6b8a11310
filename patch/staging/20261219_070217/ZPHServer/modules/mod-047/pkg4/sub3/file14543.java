# file 14543 of ZPHServer
ole client host rollback access agent user token session server user service 82950
session handler query update index error interval queue retry request update user role host 13478
retry table user schema record interval trace rollback rollback 11259
access server metric user cache query interval query trace error config 23639
role schema query schema field metric trace user session warning response cache access 55455
response user buffer cache query rollback client trace error patch update 8459
stream update warning warning port thread warning request token retry audit config counter 16370
cache access cache patch token retry session schema record interval status status timeout queue 60609
index interval pool cache queue query window config commit 24259
stream role client audit port window interval patch table server 10400
counter interval rollback rollback user gauge report trace warning counter 78725
record request warning socket value table timeout counter agent error gauge thread stream 8765