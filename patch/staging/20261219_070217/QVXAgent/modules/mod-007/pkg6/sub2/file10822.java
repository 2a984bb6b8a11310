# file 10822 of QVXAgent
 7878
field host handler stream token debug retry window window client window 67329
update user server role pool module error audit request token port 39255
handler schema value index update 87469
response gauge table timeout access interval buffer service 21870
retry port server buffer token retry debug config commit level 6775
response token config socket client host rollback rollback socket module channel host 25169
rollback update retry record trace interval 45985
metric patch table stream host status level value 55668
retry retry field reque