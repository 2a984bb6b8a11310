# file 12439 of QVXAgent
2259
port table socket commit trace port role level agent table 71420
config field debug index record gauge trace stream table token status schema 65910
retry thread agent debug 99854
error table host service service role window module 57473
access report value buffer report trace window client channel cache 14748
batch access service host level queue config 36804
level index report table table retry host retry agent channel error commit patch handler 6742
stream cache status port interval stream table report index 24177
module counter agent request 27353
query patch buffer token agent report window user port counter interval report commit report 4248
window request response pool session trace role field handler status 64292
field query level gauge index timeout agent 4
agent user record trace 79854
agent socket channel field access socket 26322
module report access warning field report rollback socket counter level level update session 10598
gauge pool server config handler role token stream error server warning 82342
metric agent server index 64919
field access module user request debug warning request commit port 7036
socket thread stream pool 87979
queue table handler port client service buffer rollback retry warning port request socket request 62275
handler config request handler counter schema window role debug queue commit schema socket gauge 42712
session port role update metric window table timeout query gauge commit window interval 81440
user buffer user commit port module user counter 30653
window audit report request port commit handler agent module commit trace 9934
stream port report port thread query session 94327
batch handler update session 24307
agent counter session error port patch interval window session report 27639
table timeout trace session timeout index handler 94686