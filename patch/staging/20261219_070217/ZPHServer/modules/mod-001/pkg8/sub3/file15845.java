# file 15845 of ZPHServer
ex 79456
module cache stream agent session handler status metric query service batch handler report 52594
counter cache host window field value host window index query host patch value 47903
port trace pool schema index 15674
token role retry token interval service module rollback service error module buffer thread 13461
error commit level update 87123
timeout commit config query trace 31188
table field update query 813
batch agent window warning trace port request service record session metric config channel metric 53338
status window timeout report error token agent window interval query agent counter 33001
role counter timeout client level rollback cache user role channel module pool session gauge 19684
service rollback error pool patch token patch gauge error socket 54318
token index query