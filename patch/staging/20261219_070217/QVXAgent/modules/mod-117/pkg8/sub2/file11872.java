# file 11872 of QVXAgent
ervice token error config cache timeout 51813
cache thread table request query metric user user schema server metric record level 91265
record error retry audit record stream host client schema debug server update agent metric 18882
client counter host index port query cache token host batch update port retry report 1048
socket agent buffer query cache server buffer module timeout 24346
stream channel socket counter error service query 92661
response session warning response 76117
warning buffer record buffer module retry interval gauge 6380
buffer config channel report host window server 80432
debug pool request retry request counter patch warning pool update thread patch audit gauge 45
batch request interval schema response stream interval index request service thread client stream 95547
request retry update audit config record token record value field gauge table module 42817
audit update patch server table 81973
session patch