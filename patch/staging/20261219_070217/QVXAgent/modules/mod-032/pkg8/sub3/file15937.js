# file 15937 of QVXAgent
session rollback module error record 3553
port report role counter port field status token audit thread interval rollback stream schema 78440
handler query user retry field interval channel buffer handler server batch 47590
retry batch cache port warning audit level port token patch 33710
value window schema patch access buffer stream update retry trace config pool rollback batch 54352
token window commit buffer patch port service 34307
session thread agent handler record rollback access trace timeout response schema query 80036
retry role query server update interval table batch user query server thread debug 11058
batch warning buffer handler 50620
value index commit handler 89253
module channel response response client metric index pool socket 14448
module agent channel user queue access agent error cache schema counter 19013
service level response debug schema handler response 26540
request response handler rollback trace rollback config commit 39329
port access config report 9427
index request schema token rollback table counter query pool pool audit report error error 94361
thread metric window schema record error update agent table channel update error batch 17497
table gauge debug buffer server field record update metric value 73677
rollback response error batch port module timeout module 34951
service retry agent timeout socket pool m